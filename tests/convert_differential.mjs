// The program's --convert against an independent implementation of CSS Color 4 (colorjs.io,
// installed by tools/setup into build/oracle): a few thousand generated color texts of every
// family, valid and broken, from a fixed seed. A valid text must be read as the reference reads
// it, within 1 per channel; a broken one must be refused.
// Usage: node convert_differential.mjs PROGRAM ORACLE_FOLDER [COUNT]
import { execFile } from "node:child_process";
import { createRequire } from "node:module";
import path from "node:path";

const [program, oracleFolder, countText] = process.argv.slice(2);
const count = Number(countText ?? 3000);
let Color;
try {
    Color = createRequire(path.resolve(oracleFolder, "package.json"))("colorjs.io").default;
} catch (e) {
    console.error(`colorjs.io is not in ${oracleFolder}: run tools/setup test (${e.message})`);
    process.exit(1);
}

// mulberry32: the same texts on every run.
let seed = 20261224;
function random() {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const pick = (list) => list[Math.floor(random() * list.length)];
const between = (low, high) => low + random() * (high - low);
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
    const a = pick([() => num(0, 1), () => pct(0, 100), () => "none"]);
    if (comma) return ", " + pick([() => num(0, 1), () => pct(0, 100)])();
    return " / " + a();
}
const maybeNone = (value) => (random() < 0.08 ? "none" : value);
const hex = (digits) =>
    "#" + Array.from({ length: digits }, () => "0123456789abcdefABCDEF"[Math.floor(random() * 22)]).join("");
const names = ["tomato", "rebeccapurple", "midnightblue", "LightGoldenrodYellow", "grey", "aqua",
               "darkslategray", "PapayaWhip", "black", "white", "orange", "teal"];

// Valid texts, each with whether CSS clamps it (the legacy forms) or maps its gamut.
const valid = [
    () => hex(pick([3, 4, 6, 8])),
    () => pick(names),
    () => { const p = random() < 0.5; const v = () => (p ? pct(-10, 110) : num(-20, 280));
            return `${caseOf(pick(["rgb", "rgba"]))}(${v()}, ${v()}, ${v()}${alpha(true)})`; },
    () => { const v = () => maybeNone(random() < 0.5 ? pct(0, 100) : num(0, 255));
            return `${pick(["rgb", "rgba"])}(${v()} ${v()} ${v()}${alpha(false)})`; },
    () => `${pick(["hsl", "hsla"])}(${hue()}, ${pct(0, 100)}, ${pct(0, 100)}${alpha(true)})`,
    () => `hsl(${maybeNone(hue())} ${maybeNone(pct(0, 100))} ${maybeNone(num(0, 100))}${alpha(false)})`,
    () => `hwb(${maybeNone(hue())} ${maybeNone(pct(0, 60))} ${maybeNone(pct(0, 60))}${alpha(false)})`,
    () => `lab(${maybeNone(pct(0, 100))} ${maybeNone(num(-130, 130))} ${num(-130, 130)}${alpha(false)})`,
    () => `lch(${num(0, 100)} ${maybeNone(num(0, 160))} ${maybeNone(hue())}${alpha(false)})`,
    () => `oklab(${pick([() => pct(0, 100), () => num(0, 1)])()} ${num(-0.4, 0.4)} ${pct(-100, 100)}${alpha(false)})`,
    () => `oklch(${pick([() => pct(0, 100), () => num(0, 1)])()} ${maybeNone(num(0, 0.4))} ${hue()}${alpha(false)})`,
    () => { const space = pick(["srgb", "srgb-linear", "display-p3", "a98-rgb", "prophoto-rgb",
                                "rec2020", "xyz", "xyz-d50", "xyz-d65"]);
            const v = () => maybeNone(random() < 0.8 ? num(-0.1, 1.1) : pct(-10, 110));
            return `color(${space} ${v()} ${v()} ${v()}${alpha(false)})`; },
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
            texts.push({ text, valid: true });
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

function reference(text) {
    const color = new Color(text);
    const legacy = /^(rgba?|hsla?|hwb)\(|^#|^[a-z]+$/i.test(text);
    const srgb = (legacy ? color : color.toGamut({ space: "srgb", method: "css" })).to("srgb");
    return srgb.coords.map((v) => Math.round(Math.min(1, Math.max(0, v ?? 0)) * 255));
}

function convert(text) {
    return new Promise((resolve) => {
        execFile(program, ["--convert", text], { env: { ...process.env, QT_QPA_PLATFORM: "xcb", DISPLAY: "" } },
                 (error, stdout, stderr) => {
            const code = error ? error.code : 0;
            const m = /^#([0-9A-F]{2})([0-9A-F]{2})([0-9A-F]{2})\n$/.exec(stdout);
            resolve({ code, stderr, rgb: m ? m.slice(1).map((h) => parseInt(h, 16)) : null });
        });
    });
}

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
        const { text, valid: isValid } = texts[next++];
        const run = await convert(text);
        let problem = null;
        if (isValid) {
            ++validCount;
            if (run.code === 0 && run.rgb) ++validRead;
            const want = reference(text);
            if (run.code !== 0 || !run.rgb) problem = `refused (${run.stderr.trim()}), reference ${want}`;
            else if (run.rgb.some((v, i) => Math.abs(v - want[i]) > 1)) problem = `read ${run.rgb}, reference ${want}`;
            else if (run.rgb.every((v, i) => v === want[i])) ++exact;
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
