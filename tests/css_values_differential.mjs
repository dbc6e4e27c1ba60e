// The program's --convert on CSS math, comments, color-mix() and relative colors against
// colorjs.io (installed by tools/setup into build/oracle), on texts generated from a fixed seed.
// colorjs.io reads none of these forms, so each generated text comes with the plain CSS Color 4
// text it must equal (its math done here, its mix done by Color.mix, its channels taken from
// the origin converted by colorjs.io); the reference reads that one. A valid text must be read
// within 1 per channel; a broken one must be refused on one line.
// Usage: node css_values_differential.mjs PROGRAM ORACLE_FOLDER [COUNT]
import { convert as run, loadColor, seeded } from "./differential_support.mjs";

const [program, oracleFolder, countText] = process.argv.slice(2);
const count = Number(countText ?? 1500);
const Color = loadColor(oracleFolder);
const { random, pick, between } = seeded(20270103);

const round3 = (v) => +v.toFixed(3);
const caseOf = (name) => (random() < 0.2 ? name.toUpperCase() : name);
const plainNumber = (v) => String(+v.toPrecision(15));

// A math expression worth `value` in `unit` ("" for a number, "%" or "deg"), as text.
function math(value, unit, depth = 0) {
    const u = (v) => round3(v) + unit;
    const a = round3(between(-50, 50));
    const k = pick([2, 4, 5, 0.5, 10]);
    // A value written plainly or, now and then, as math of its own.
    const inner = (v) => (depth < 2 && random() < 0.3 ? math(v, unit, depth + 1) : { text: u(v), value: round3(v) });
    const forms = [
        () => { const rest = inner(value - a); return [`calc(${rest.text} + ${u(a)})`, rest.value + a]; },
        () => { const sub = inner(a); return [`calc(${u(value + a)} - ${sub.text})`, round3(value + a) - sub.value]; },
        () => [`calc(${u(value / k)} * ${k})`, round3(value / k) * k],
        () => [`calc(${k} * ${u(value / k)} )`, k * round3(value / k)],
        () => [`calc(${u(value * k)} / ${k})`, round3(value * k) / k],
        () => [`min(${u(value)}, ${u(value + 40)})`, round3(value)],
        () => [`max(${u(value - 30)}, ${u(value)}, ${u(value - 1)})`, round3(value)],
        () => [`clamp(${u(value - 10)}, ${u(value)}, ${pick([u(value + 10), "none"])})`, round3(value)],
        () => [`clamp(${u(value)}, ${u(value - 20)}, ${u(value + 20)})`, round3(value)],
        () => [`abs(${u(-Math.abs(value))})`, Math.abs(round3(value))],
        () => [`round(${pick(["", "nearest, ", "down, ", "up, ", "to-zero, "])}${u(value)}, ${u(5)})`, null],
        () => [`mod(${u(value + 360)}, ${u(360)})`, (((round3(value + 360) % 360) + 360) % 360)],
        () => [`rem(${u(value + 720)}, ${u(360)})`, round3(value + 720) % 360],
        () => [`(${u(value)})`, round3(value)],
    ];
    if (unit === "") {
        forms.push(() => [`calc(sin(${round3(Math.asin(Math.max(-1, Math.min(1, value / 300))) * 180 / Math.PI)}deg) * 300)`, null],
                   () => [`calc(pow(${round3(Math.sqrt(Math.abs(value)))}, 2) * ${Math.sign(value) || 1})`, null],
                   () => [`sqrt(${round3(value * value)})`, Math.sqrt(round3(value * value))],
                   () => [`calc(pi * ${round3(value / Math.PI)})`, Math.PI * round3(value / Math.PI)],
                   () => [`calc(e * ${round3(value / Math.E)})`, Math.E * round3(value / Math.E)],
                   () => [`hypot(${u(value)})`, Math.abs(round3(value))]);
    }
    if (unit === "deg") {
        forms.push(() => [`calc(${round3(value / 360)}turn)`, round3(value / 360) * 360],
                   () => [`calc(${round3(value / 360)} * 1turn)`, round3(value / 360) * 360],
                   () => [`atan2(${round3(Math.sin(value * Math.PI / 180))}, ${round3(Math.cos(value * Math.PI / 180))})`, null]);
    }
    let [text, v] = pick(forms)();
    if (text.startsWith("(")) text = "calc" + text;
    if (v === null) v = evaluate(text, unit);
    return { text: caseOf(text.slice(0, text.indexOf("("))) + text.slice(text.indexOf("(")), value: v };
}

// The value of the few forms whose result is easier to compute from their own text.
function evaluate(text, unit) {
    const n = (s) => parseFloat(s);
    let m = /^round\((?:(nearest|down|up|to-zero), )?([-\d.e]+)\D*, ([-\d.]+)\D*\)$/.exec(text);
    if (m) {
        const [how, a, b] = [m[1] ?? "nearest", n(m[2]), n(m[3])];
        const lower = Math.floor(a / b) * b, upper = lower + b;
        if (lower === a) return a;
        if (how === "down") return lower;
        if (how === "up") return upper;
        if (how === "to-zero") return Math.abs(lower) < Math.abs(upper) ? lower : upper;
        return a - lower < upper - a ? lower : upper;
    }
    if ((m = /^calc\(sin\(([-\d.e]+)deg\) \* 300\)$/.exec(text))) return Math.sin(n(m[1]) * Math.PI / 180) * 300;
    if ((m = /^calc\(pow\(([-\d.e]+), 2\) \* (-?1)\)$/.exec(text))) return n(m[1]) ** 2 * n(m[2]);
    if ((m = /^atan2\(([-\d.e]+), ([-\d.e]+)\)$/.exec(text))) return Math.atan2(n(m[1]), n(m[2])) * 180 / Math.PI;
    throw new Error(`no value for ${text} (${unit})`);
}

// A channel written plainly or through math; `plain` is the value CSS Color 4 reads.
function channel(value, unit) {
    if (random() < 0.4) return { text: round3(value) + unit, plain: round3(value) + unit };
    const m = math(value, unit);
    return { text: m.text, plain: plainNumber(m.value) + unit };
}
const hueUnit = () => pick(["", "deg"]);

// Math in every place a function takes a value.
const mathTexts = [
    () => { const p = random() < 0.4 ? "%" : ""; const v = () => channel(p ? between(0, 100) : between(0, 255), p);
            const [r, g, b, a] = [v(), v(), v(), channel(between(0, 1), "")];
            const slash = random() < 0.4;
            return { text: `rgb(${r.text} ${g.text} ${b.text}${slash ? " / " + a.text : ""})`,
                     plain: `rgb(${r.plain} ${g.plain} ${b.plain}${slash ? " / " + a.plain : ""})` }; },
    () => { const u = hueUnit(); const h = channel(between(-360, 720), u); const s = channel(between(0, 100), "%"); const l = channel(between(0, 100), "%");
            return { text: `hsl(${h.text} ${s.text} ${l.text})`, plain: `hsl(${h.plain} ${s.plain} ${l.plain})` }; },
    () => { const h = channel(between(0, 360), hueUnit()); const w = channel(between(0, 50), "%"); const b = channel(between(0, 50), "%");
            return { text: `hwb(${h.text} ${w.text} ${b.text})`, plain: `hwb(${h.plain} ${w.plain} ${b.plain})` }; },
    () => { const l = channel(between(0, 100), pick(["", "%"])); const p = random() < 0.5 ? "%" : ""; const ax = () => channel(p ? between(-100, 100) : between(-120, 120), p);
            const [a, b] = [ax(), ax()];
            return { text: `lab(${l.text} ${a.text} ${b.text})`, plain: `lab(${l.plain} ${a.plain} ${b.plain})` }; },
    () => { const l = channel(between(0, 100), ""); const c = channel(between(0, 130), pick(["", "%"])); const h = channel(between(0, 360), hueUnit());
            return { text: `lch(${l.text} ${c.text} ${h.text})`, plain: `lch(${l.plain} ${c.plain} ${h.plain})` }; },
    () => { const l = channel(between(0, 100), "%"); const c = channel(between(0, 100), "%"); const h = channel(between(0, 360), hueUnit());
            return { text: `oklch(${l.text} ${c.text} ${h.text})`, plain: `oklch(${l.plain} ${c.plain} ${h.plain})` }; },
    () => { const v = () => channel(between(0, 1), ""); const [r, g, b] = [v(), v(), v()]; const space = pick(["srgb", "display-p3", "rec2020", "xyz"]);
            return { text: `color(${space} ${r.text} ${g.text} ${b.text})`, plain: `color(${space} ${r.plain} ${g.plain} ${b.plain})` }; },
];

// Comments wherever CSS allows them: around the value and between its tokens.
const comment = () => pick(["/**/", "/* brand red */", "/* * / */", "/*\n*/"]);
function withComments(t) {
    let text = t.text.replace(/([(,]) ?| (?=[^ ])/g, (m) => (random() < 0.4 ? `${m}${comment()}${random() < 0.5 ? " " : ""}` : m));
    if (random() < 0.5) text = comment() + (random() < 0.5 ? " " : "") + text;
    if (random() < 0.5) text = text + " " + comment();
    return { text, plain: t.plain };
}

// Colors the mixes and the relative colors start from, all inside sRGB so that their HSL and
// HWB channels mean what they say.
const origins = ["red", "rebeccapurple", "gold", "teal", "white", "black", "#336699", "#1a2b3c", "#fc8",
                 "rgb(26 43 60)", "rgb(200 30 90 / 50%)", "hsl(210 40% 17%)", "hwb(40 20% 10%)",
                 "lab(60 20 -30)", "lch(70 30 120)", "oklab(0.6 -0.05 0.1)", "oklch(0.7 0.1 250)",
                 "color(display-p3 0.3 0.6 0.2)", "color(srgb-linear 0.2 0.4 0.1 / 0.8)"];
const mixSpaces = { "srgb": "srgb", "srgb-linear": "srgb-linear", "display-p3": "p3", "a98-rgb": "a98rgb",
                    "prophoto-rgb": "prophoto", "rec2020": "rec2020", "lab": "lab", "oklab": "oklab",
                    "xyz": "xyz-d65", "xyz-d50": "xyz-d50", "xyz-d65": "xyz-d65", "hsl": "hsl", "hwb": "hwb",
                    "lch": "lch", "oklch": "oklch" };
const polar = ["hsl", "hwb", "lch", "oklch"];

function mixText() {
    const space = pick(Object.keys(mixSpaces));
    const method = polar.includes(space) && random() < 0.6 ? pick(["shorter", "longer", "increasing", "decreasing"]) : null;
    const [c1, c2] = [pick(origins), pick(origins)];
    const share = () => (random() < 0.5 ? null : Math.round(between(0, 100)));
    let [p1, p2] = [share(), share()];
    if (p1 === 0 && p2 === 0) p2 = 10;
    const written = (c, p) => {
        if (p === null) return c;
        const pt = random() < 0.2 ? `calc(${p / 2}% * 2)` : `${p}%`;
        return random() < 0.5 ? `${c} ${pt}` : `${pt} ${c}`;
    };
    const text = `color-mix(in ${caseOf(space)}${method ? ` ${method} hue` : ""}, ${written(c1, p1)}, ${written(c2, p2)})`;
    let [q1, q2] = [p1 ?? (p2 === null ? 50 : 100 - p2), p2 ?? (p1 === null ? 50 : 100 - p1)];
    const mixed = Color.mix(new Color(c1), new Color(c2), q2 / (q1 + q2),
                            { space: mixSpaces[space], hue: method ?? "shorter", premultiplied: true });
    return { text, color: mixed };
}

// Relative colors: the origin's channels through colorjs.io, the math done here.
const relativeForms = [
    { name: "rgb", space: "srgb", keys: ["r", "g", "b"], scale: [255, 255, 255], units: ["", "", ""] },
    { name: "hsl", space: "hsl", keys: ["h", "s", "l"], scale: [1, 1, 1], units: ["", "%", "%"] },
    { name: "hwb", space: "hwb", keys: ["h", "w", "b"], scale: [1, 1, 1], units: ["", "%", "%"] },
    { name: "lab", space: "lab", keys: ["l", "a", "b"], scale: [1, 1, 1], units: ["", "", ""] },
    { name: "lch", space: "lch", keys: ["l", "c", "h"], scale: [1, 1, 1], units: ["", "", ""] },
    { name: "oklab", space: "oklab", keys: ["l", "a", "b"], scale: [1, 1, 1], units: ["", "", ""] },
    { name: "oklch", space: "oklch", keys: ["l", "c", "h"], scale: [1, 1, 1], units: ["", "", ""] },
    { name: "color", colorSpace: "display-p3", space: "p3", keys: ["r", "g", "b"], scale: [1, 1, 1], units: ["", "", ""] },
    { name: "color", colorSpace: "xyz-d50", space: "xyz-d50", keys: ["x", "y", "z"], scale: [1, 1, 1], units: ["", "", ""] },
    { name: "color", colorSpace: "rec2020", space: "rec2020", keys: ["r", "g", "b"], scale: [1, 1, 1], units: ["", "", ""] },
];

function relativeText() {
    const form = pick(relativeForms);
    const origin = pick(origins);
    const o = new Color(origin);
    const coords = o.to(form.space).coords.map((v, i) => (v ?? 0) * form.scale[i]);
    const values = {};
    form.keys.forEach((k, i) => { values[k] = Number.isNaN(coords[i]) ? 0 : coords[i]; });
    const alpha = o.alpha ?? 1;
    const parts = form.keys.map((k, i) => {
        const other = pick(form.keys);
        return pick([
            () => [k, values[k]],
            () => [other, values[other]],
            () => [`calc(${k} * 0.5)`, values[k] * 0.5],
            () => [`calc(${k} + 10)`, values[k] + 10],
            () => [`min(${k}, ${other})`, Math.min(values[k], values[other])],
            () => { const c = channel(form.scale[i] === 255 ? between(0, 255) : between(0, 1), ""); return [c.text, Number(c.plain)]; },
        ])();
    });
    const alphaPart = pick([null, ["alpha", alpha], ["calc(alpha / 2)", alpha / 2], ["0.5", 0.5]]);
    const head = form.name === "color" ? `color(from ${origin} ${form.colorSpace}` : `${caseOf(form.name)}(from ${origin}`;
    const text = `${head} ${parts.map((p) => p[0]).join(" ")}${alphaPart ? " / " + alphaPart[0] : ""})`;
    // CSS limits these lightnesses and chromas as it reads them; colorjs.io does not.
    const limits = { lab: [100, 0], lch: [100, 1], oklab: [1, 0], oklch: [1, 1] }[form.name];
    if (limits) {
        parts[0][1] = Math.min(limits[0], Math.max(0, parts[0][1]));
        if (limits[1]) parts[1][1] = Math.max(0, parts[1][1]);
    }
    const plainHead = form.name === "color" ? `color(${form.colorSpace}` : `${form.name}(`;
    const plain = `${plainHead}${form.name === "color" ? " " : ""}${parts.map((p, i) => plainNumber(p[1]) + (form.name === "hsl" || form.name === "hwb" ? form.units[i] : "")).join(" ")})`;
    return { text, plain };
}

// Ways to break a text that CSS refuses, each with what must be refused.
const broken = [
    () => `rgb(calc(${pick(["1em", "2rem", "10vw", "5cqh", "3px", "1s"])}) 0 0)`,
    () => `rgb(calc(10% + ${pick(["1", "1deg"])}) 0 0)`,
    () => `rgb(calc(1 ${pick(["+2", "+ ", "-(2)"])}) 0 0)`,
    () => `hsl(calc(${pick(["10%", "1 * 2%"])}) 50% 50%)`,
    () => `rgb(${pick(["1/**/2", "2/**/55", "1./**/5"])} 0 0)`,
    () => `#f${pick(["/**/", "/* */"])}00`,
    () => `${pick(origins)} /* no end`,
    () => `color-mix(${pick(["srgb", "in", "in nowhere", "in srgb longer hue", "in hsl longer"])}, red, blue)`,
    () => `color-mix(in oklab, red, blue`,
    () => `color-mix(in srgb, red ${pick(["101%", "-1%", "0%, blue 0%", "10% 20%"])}, blue)`,
    () => `color-mix(in srgb, red, blue, lime)`,
    () => `${pick(["rgb", "hsl", "lab"])}(from ${pick(origins)} ${pick(["r, g, b", "x y z", "r g", "r g b b"])})`,
    () => `rgb(from nosuchcolor r g b)`,
    () => `rgb(${"calc(".repeat(40)}1${")".repeat(40)} 0 0)`,
];

function reference(plainOrColor) {
    const color = typeof plainOrColor === "string" ? new Color(plainOrColor) : plainOrColor;
    const legacy = typeof plainOrColor === "string" && /^(rgba?|hsla?|hwb)\(/i.test(plainOrColor);
    const srgb = (legacy ? color : color.toGamut({ space: "srgb", method: "css" })).to("srgb");
    return srgb.coords.map((v) => Math.round(Math.min(1, Math.max(0, v ?? 0)) * 255));
}

function generate() {
    const texts = [];
    const families = [
        ["math", () => pick(mathTexts)()],
        ["comments", () => withComments(pick(mathTexts)())],
        ["color-mix", mixText],
        ["relative", relativeText],
    ];
    for (let i = 0; i < count; ++i) {
        if (random() < 0.2) {
            texts.push({ family: "broken", text: pick(broken)(), valid: false });
            continue;
        }
        const [family, make] = pick(families);
        const made = make();
        texts.push({ family, text: made.text, want: reference(made.color ?? made.plain), valid: true });
    }
    return texts;
}

const convert = (text) => run(program, text);

const texts = generate();
const tally = {};
const failures = [];
let next = 0;
async function work() {
    while (next < texts.length) {
        const { family, text, want, valid } = texts[next++];
        const t = (tally[family] ??= { count: 0, passed: 0, exact: 0 });
        ++t.count;
        const run = await convert(text);
        let problem = null;
        if (valid) {
            if (run.code !== 0 || !run.rgb) problem = `refused (${run.stderr.trim()}), reference ${want}`;
            else if (run.rgb.some((v, i) => Math.abs(v - want[i]) > 1)) problem = `read ${run.rgb}, reference ${want}`;
            else if (run.rgb.every((v, i) => v === want[i])) ++t.exact;
        } else if (run.code !== 2 || run.stderr.split("\n").length !== 2) {
            problem = `not refused on one line: exit ${run.code}, ${run.rgb ?? ""} ${run.stderr.trim()}`;
        }
        if (problem) failures.push(`${family} ${JSON.stringify(text)}: ${problem}`);
        else ++t.passed;
    }
}
await Promise.all(Array.from({ length: 8 }, work));
for (const f of failures.slice(0, 40)) console.log("FAIL " + f);
for (const [family, t] of Object.entries(tally)) {
    console.log(`${family}: ${t.passed} of ${t.count} passed` + (family === "broken" ? "" : `, ${t.exact} exactly as the reference`));
}
console.log(`${texts.length - failures.length} passed, ${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
