// The program's --convert against an independent implementation of CSS Color 4 (colorjs.io,
// installed by tools/setup into build/oracle): a few thousand generated color texts of every
// family in every form the grammar takes, valid and broken, from a fixed seed. A valid text
// must be read as the reference reads it, within 1 per channel, with the notes the reference's
// color calls for (an opacity left out, a color outside sRGB) and no others; a broken one must
// be refused.
// Usage: node convert_differential.mjs PROGRAM ORACLE_FOLDER [COUNT]
import { convert as run, loadColor, seeded } from "./differential_support.mjs";

const [program, oracleFolder, countText] = process.argv.slice(2);
const count = Number(countText ?? 3000);
const Color = loadColor(oracleFolder);
const { random, pick, between } = seeded(20261224);

// A number as people write them: integers, a few decimals, now and then an exponent.
function num(low, high) {
    const v = between(low, high);
    const style = random();
    if (style < 0.3) return String(Math.round(v));
    if (style < 0.9) return String(+v.toFixed(Math.floor(between(1, 5))));
    return v === 0 ? "0e0" : (v / 10).toFixed(3) + "e1";
}
const pct = (low, high) => num(low, high) + "%";
const caseOf = (name) => (random() < 0.2 ? name.toUpperCase() : name);
// A channel's value as a number or as a percentage of the range that number covers.
const numOrPct = (low, high, scale) => (random() < 0.5 ? num(low, high) : pct(low / scale, high / scale));
function hue() {
    return pick([
        () => num(-400, 800),
        () => num(-400, 800) + caseOf("deg"),
        () => num(-400, 800) + "grad",
        () => num(-7, 7) + "rad",
        () => num(-2, 2) + "turn",
    ])();
}
function alpha(comma) {
    if (random() < 0.6) return "";
    if (comma) return ", " + pick([() => num(-0.2, 1.2), () => pct(-20, 120)])();
    return " / " + pick([() => num(-0.2, 1.2), () => pct(-20, 120), () => "none"])();
}
const maybeNone = (value) => (random() < 0.08 ? "none" : value);
const hex = (digits) =>
    "#" + Array.from({ length: digits }, () => "0123456789abcdefABCDEF"[Math.floor(random() * 22)]).join("");
const names = ["tomato", "rebeccapurple", "midnightblue", "LightGoldenrodYellow", "grey", "aqua",
               "darkslategray", "PapayaWhip", "black", "white", "orange", "teal"];
const call = (name, values, opacity) => `${caseOf(name)}(${values.join(" ")}${opacity})`;
// The same function with blanks of any kind where blanks may go: after its parenthesis,
// before the closing one and between its values. The reference reads single spaces only.
function spaced(text) {
    const blank = () => pick([" ", "  ", "\t", "\n", " \r\n "]);
    return text.replace("(", "(" + blank()).replace(/\)$/, blank() + ")").replace(/ /g, () => pick([" ", blank()]));
}
const commas = (values) => [values.join(pick([", ", ",", " , "]))];

// Valid texts: the legacy forms with commas, the modern ones with blanks, every kind of value
// each position takes (numbers, percentages, angles, none) and opacities inside and outside 0..1.
const valid = [
    () => hex(pick([3, 4, 6, 8])),
    () => pick(names),
    () => { const p = random() < 0.5; const v = () => (p ? pct(-10, 110) : num(-20, 280));
            return call(pick(["rgb", "rgba"]), commas([v(), v(), v()]), alpha(true)); },
    () => { const v = () => maybeNone(random() < 0.5 ? pct(-10, 110) : num(-20, 280));
            return call(pick(["rgb", "rgba"]), [v(), v(), v()], alpha(false)); },
    () => call(pick(["hsl", "hsla"]), commas([hue(), pct(0, 100), pct(0, 100)]), alpha(true)),
    () => call(pick(["hsl", "hsla"]), [maybeNone(hue()), maybeNone(numOrPct(0, 100, 1)),
                                       maybeNone(numOrPct(0, 100, 1))], alpha(false)),
    () => call("hwb", [maybeNone(hue()), maybeNone(numOrPct(0, 60, 1)), maybeNone(numOrPct(0, 60, 1))],
               alpha(false)),
    // lab(): L in 0..100 or percent of 100; a and b in -125..125 or percent of 125.
    () => call("lab", [maybeNone(numOrPct(-5, 105, 1)), maybeNone(numOrPct(-140, 140, 1.25)),
                       maybeNone(numOrPct(-140, 140, 1.25))], alpha(false)),
    // lch(): C in 0..150 or percent of 150.
    () => call("lch", [maybeNone(numOrPct(0, 105, 1)), maybeNone(numOrPct(0, 160, 1.5)),
                       maybeNone(hue())], alpha(false)),
    // oklab(): L in 0..1 or percent of 1; a and b in -0.4..0.4 or percent of 0.4.
    () => call("oklab", [maybeNone(numOrPct(0, 1, 0.01)), maybeNone(numOrPct(-0.45, 0.45, 0.004)),
                         maybeNone(numOrPct(-0.45, 0.45, 0.004))], alpha(false)),
    // oklch(): C in 0..0.4 or percent of 0.4.
    () => call("oklch", [maybeNone(numOrPct(0, 1, 0.01)), maybeNone(numOrPct(0, 0.45, 0.004)),
                         maybeNone(hue())], alpha(false)),
    () => { const space = pick(["srgb", "srgb-linear", "display-p3", "a98-rgb", "prophoto-rgb",
                                "rec2020", "xyz", "xyz-d50", "xyz-d65"]);
            const v = () => maybeNone(random() < 0.8 ? num(-0.1, 1.1) : pct(-10, 110));
            return call("color", [space, v(), v(), v()], alpha(false)); },
];
// Ways to break a valid text that CSS refuses.
const breaks = [
    (t) => (t.endsWith(")") ? t.slice(0, -1) : t + "(") ,
    (t) => t.replace(/\(/, "x("),
    (t) => (t.startsWith("#") ? hex(pick([1, 2, 5, 7, 9])) : t.replace(/\)$/, " $)")),
    (t) => t + " " + t,
    (t) => t + " junk",
    (t) => t.replace(/[\d.]+(?=[ ,)])/, ""),
    (t) => t.replace(/\)$/, " 1 2)"),
    (t) => t.replace(/^[a-z]+/i, (name) => name + "e"),
];

function generate() {
    const texts = [];
    for (let i = 0; i < count; ++i) {
        const text = pick(valid)();
        if (random() < 0.75) {
            const blanks = text.endsWith(")") && random() < 0.2;
            texts.push({ text: blanks ? spaced(text) : text, plain: text, valid: true });
            continue;
        }
        const broken = pick(breaks)(text);
        // A break that left a color CSS still reads is no broken text.
        let parsed = null;
        try { parsed = new Color(broken); } catch { /* refused */ }
        if (parsed === null && broken !== text) texts.push({ text: broken, valid: false });
    }
    return texts;
}

// How far outside 0..1 a channel may lie and still round to its limit: no change to tell.
const halfLevel = 0.5 / 255;
// Closer than this to that edge, the two implementations' rounding may fall either way.
const edge = 1e-7;

// What the reference makes of a valid text: the channels the program must write, the opacity
// it must say it left out, and whether the color lies outside sRGB (null: too near to tell).
function reference(text) {
    // CSS is case-blind; the reference reads units in lowercase only.
    const color = new Color(text.toLowerCase());
    const legacy = /^(rgba?|hsla?|hwb)\(|^#|^[a-z]+$/i.test(text);
    // CSS limits Lab's and OKLab's lightness to its range as it reads it; the reference does not.
    const lightness = { lab: [0, 100], lch: [0, 100], oklab: [0, 1], oklch: [0, 1] }[color.space.id];
    const l = color.coords[0];
    const limited = lightness !== undefined && Number.isFinite(l) && (l < lightness[0] || l > lightness[1]);
    if (limited) color.coords[0] = Math.min(lightness[1], Math.max(lightness[0], l));
    // toGamut changes the color it is called on.
    const srgb = (legacy ? color : color.clone().toGamut({ space: "srgb", method: "css" })).to("srgb");
    const rgb = srgb.coords.map((v) => Math.round(Math.min(1, Math.max(0, v ?? 0)) * 255));
    if (rgb.some((v) => !Number.isFinite(v))) throw new Error(`the reference read ${text} as ${srgb.coords}`);
    const beyond = color.to("srgb").coords.map((v) => Math.max(-(v ?? 0) - halfLevel, (v ?? 0) - 1 - halfLevel));
    let outside = limited || beyond.some((d) => d > edge);
    if (!limited && !outside && beyond.some((d) => d > -edge)) outside = null;
    const alpha = Number.isFinite(color.alpha) ? Math.min(1, Math.max(0, color.alpha)) : 0;
    return { rgb, alpha, outside };
}

// The note the program gives for an opacity below 1: in tenths of a percent, never 100 %.
function opacityNote(alpha) {
    if (alpha >= 1) return null;
    const tenths = Math.min(Math.floor(alpha * 1000 + 0.5), 999);
    return `Opacity ${(tenths / 10).toFixed(tenths % 10 === 0 ? 0 : 1)} % left out: the preview shows opaque colors`;
}

// The text as a message quotes it: its first 40 characters, line breaks and tabs as blanks.
const quoted = (text) => (text.length > 40 ? text.slice(0, 40) + "…" : text).replace(/[\t\r\n]/g, " ");

// What is wrong with the notes of a valid text, or null.
function notesProblem(text, stderr, stdout, want) {
    const notes = stderr.replace(/\n$/, "");
    let rest = notes;
    const opacity = opacityNote(want.alpha);
    if (opacity !== null) {
        if (!rest.startsWith(opacity)) return `notes ${JSON.stringify(notes)}, reference opacity ${want.alpha}`;
        rest = rest.slice(opacity.length).replace(/^; /, "");
    }
    if (want.outside === null) return null;
    const outsideNote = `${quoted(text)} is outside sRGB: read as the nearest color it can show, ${stdout.trim()}`;
    const expected = want.outside ? outsideNote : "";
    if (rest !== expected) {
        return `notes ${JSON.stringify(notes)}, reference ${want.outside ? "outside" : "inside"} sRGB, opacity ${want.alpha}`;
    }
    return null;
}

// What is wrong with the program's reading of a valid text, or null.
function validProblem(text, plain, run) {
    let want;
    try {
        want = reference(plain);
    } catch (e) {
        return e.message;
    }
    if (run.code !== 0 || !run.rgb) return `refused (${run.stderr.trim()}), reference ${want.rgb}`;
    if (run.rgb.some((v, i) => Math.abs(v - want.rgb[i]) > 1)) return `read ${run.rgb}, reference ${want.rgb}`;
    return notesProblem(text, run.stderr, run.stdout, want);
}

const convert = (text) => run(program, text);

const texts = generate();
let passed = 0;
let failed = 0;
let validRead = 0;
let exact = 0;
let validCount = 0;
const failures = [];
const workers = 8;
let next = 0;
async function work() {
    while (next < texts.length) {
        const { text, plain, valid: isValid } = texts[next++];
        const run = await convert(text);
        let problem = null;
        if (isValid) {
            ++validCount;
            if (run.code === 0 && run.rgb) ++validRead;
            problem = validProblem(text, plain, run);
            if (!problem && run.rgb.every((v, i) => v === reference(plain).rgb[i])) ++exact;
        } else if (run.code !== 2 || run.stderr.split("\n").length !== 2) {
            problem = `not refused on one line: exit ${run.code}, ${run.rgb ?? ""} ${run.stderr.trim()}`;
        }
        if (problem) {
            ++failed;
            failures.push(`${JSON.stringify(text)}: ${problem}`);
        } else {
            ++passed;
        }
    }
}
await Promise.all(Array.from({ length: workers }, work));
for (const f of failures.slice(0, 40)) console.log("FAIL " + f);
console.log(`valid texts read: ${validRead} of ${validCount} (${(100 * validRead / validCount).toFixed(1)} %); ` +
            `${exact} of them exactly as the reference; broken texts: ${texts.length - validCount}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
