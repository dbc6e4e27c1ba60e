// What the differential tests of --convert share: the reference library from the oracle
// folder, a seeded random generator, and one run of the program.
import { execFile } from "node:child_process";
import { createRequire } from "node:module";
import path from "node:path";

// colorjs.io's Color, as tools/setup installs it; the test stops with the reason without it.
export function loadColor(oracleFolder) {
    try {
        return createRequire(path.resolve(oracleFolder, "package.json"))("colorjs.io").default;
    } catch (e) {
        console.error(`colorjs.io is not in ${oracleFolder}: run tools/setup test (${e.message})`);
        process.exit(1);
    }
}

// mulberry32: the same texts on every run from the same seed.
export function seeded(seed) {
    const random = () => {
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        random,
        pick: (list) => list[Math.floor(random() * list.length)],
        between: (low, high) => low + random() * (high - low),
    };
}

// `program --convert text`: its exit code, output and the #RRGGBB it printed as channels.
export function convert(program, text) {
    return new Promise((resolve) => {
        execFile(program, ["--convert", text], { env: { ...process.env, QT_QPA_PLATFORM: "xcb", DISPLAY: "" } },
                 (error, stdout, stderr) => {
            const code = error ? error.code : 0;
            const m = /^#([0-9A-F]{2})([0-9A-F]{2})([0-9A-F]{2})\n$/.exec(stdout);
            resolve({ code, stdout, stderr, rgb: m ? m.slice(1).map((h) => parseInt(h, 16)) : null });
        });
    });
}
