#!/usr/bin/env node
// Writes the lunar months of the calendars in use in China from the lunar
// year 1 to 1644, the last year before the reform of 1645, as the days on
// which those calendars placed each month's first day (their new moons) and
// their leap months (placed by their principal terms). The data come from
// the MIT-licensed library lunar-javascript (its licence is kept beside the
// output as LICENSE.lunar-javascript), which carries the mean-conjunction
// series and the day corrections of the historical calendars.
//
// Run once, by hand, never at build or run time:
//   npm install lunar-javascript@1.7.7   (in a scratch folder)
//   NODE_PATH=<scratch>/node_modules node gen_historical_days.js <out folder> <test folder>
// Outputs:
//   <out folder>/historical_lunar_years.csv   read by tools/gen_calendar_tables
//   <test folder>/historical_new_years.csv    a sample for the calendar tests
//
// Month numbering: the tables number the months from the 寅 month (month 11
// holds the winter solstice) in every year. Under Wang Mang (9-23) and under
// the Wei from 237 to 239 the court numbered them from the 丑 month, and the
// library follows that there; this script renumbers those months in the 寅
// order, as the library already does for the other periods of other
// numberings (690-700, 761-762). The two months that the library marks as
// repeated twelfth months at the return to the 寅 order are plain months in
// that order.
'use strict';
const fs = require('fs');
const path = require('path');
const {LunarYear, Solar} = require('lunar-javascript');

const kFirstYear = 1;
const kLastYear = 1644;
const kDayNumberJdn = 1721424; // Julian day number of day number 0
// Julian day numbers of the first and last days of the months that the
// library numbers from the 丑 month, and of the two months it marks as the
// repeated twelfth month at the return.
const kOtherOrder = [[1724360, 1729794], [1807724, 1808699]];
const kReturnMonths = new Set([1729794, 1808699]);

const inOtherOrder = (jdn) => kOtherOrder.some(([a, b]) => jdn >= a && jdn <= b);

// Every month of the library's lunar years kFirstYear - 1 .. kLastYear + 1,
// in order of their first days, with the library's own numbering.
function libraryMonths() {
    const months = [];
    for (let y = kFirstYear - 1; y <= kLastYear + 1; ++y)
        for (const m of LunarYear.fromYear(y).getMonthsInYear())
            months.push({year: y, number: m.getMonth(), first: m.getFirstJulianDay()});
    for (let i = 1; i < months.length; ++i)
        if (months[i].first <= months[i - 1].first)
            throw new Error(`months out of order at ${months[i].first}`);
    return months;
}

// The same months numbered in the 寅 order: a leap month repeats the number
// of the month before it, every other month takes the next number. Outside
// the periods of the other order the result must equal the library's.
function renumber(months) {
    const start = months.findIndex((m) => m.year === kFirstYear && m.number === 1);
    let year = kFirstYear, number = 0;
    const out = [];
    for (let i = start; i < months.length; ++i) {
        const m = months[i];
        const leap = m.number < 0 && !kReturnMonths.has(m.first);
        if (!leap) {
            number = number % 12 + 1;
            if (number === 1 && i > start)
                ++year;
        }
        if (!inOtherOrder(m.first) && (m.year !== year || Math.abs(m.number) !== number || (m.number < 0) !== leap))
            throw new Error(`numbering differs from the library at ${m.first}`);
        out.push({year, number, leap, first: m.first});
    }
    return out;
}

function isoDate(jdn) {
    const s = Solar.fromJulianDay(jdn);
    const pad = (n, w) => String(n).padStart(w, '0');
    return `${pad(s.getYear(), 4)}-${pad(s.getMonth(), 2)}-${pad(s.getDay(), 2)}`;
}

function writeYears(file, months) {
    const lines = [
        '# Lunar years 1-1644 of the calendars in use in China: first day of the year',
        '# (Julian day number and date, Julian calendar before 1582-10-15), number of',
        '# the leap month (0 none) and the lengths of the months in calendar order',
        '# (the leap month after the regular month of its number). Months are',
        '# numbered from the 寅 month in every year.',
        '# Source: lunar-javascript 1.7.7 (MIT licence, LICENSE.lunar-javascript),',
        '# written by tools/historical_lunar/gen_historical_days.js; do not edit.',
        'year,first_jdn,first_date,leap_month,month_lengths',
    ];
    for (let y = kFirstYear; y <= kLastYear; ++y) {
        const idx = months.map((m, i) => (m.year === y ? i : -1)).filter((i) => i >= 0);
        const lengths = idx.map((i) => months[i + 1].first - months[i].first);
        const leap = idx.map((i) => months[i]).find((m) => m.leap);
        const first = months[idx[0]].first;
        lines.push(`${y},${first},${isoDate(first)},${leap ? leap.number : 0},${lengths.join(' ')}`);
    }
    fs.writeFileSync(file, lines.join('\n') + '\n');
}

// Every 13th year from 1, and 1644, leaving out the years of the other
// order (whose first months the library and the tables number apart).
function writeSample(file, months) {
    const lines = [
        '# Lunar new years and leap months of the calendars in use in China, one',
        '# year in 13 from 1 to 1639 and 1644 (the years 9-23 and 237-239, whose',
        '# months were numbered from the 丑 month, left out): lunar year, date of',
        '# its first day (Julian calendar before 1582-10-15), leap month (0 none).',
        '# Source: lunar-javascript 1.7.7, LunarYear.fromYear(y) (MIT licence; its',
        '# notice is tools/historical_lunar/LICENSE.lunar-javascript), data',
        '# written by tools/historical_lunar/gen_historical_days.js; do not edit.',
        'year,new_year,leap_month',
    ];
    const years = [];
    for (let y = kFirstYear; y <= kLastYear; y += 13)
        if (!(y >= 9 && y <= 23) && !(y >= 237 && y <= 239))
            years.push(y);
    years.push(kLastYear);
    for (const y of years) {
        const lib = LunarYear.fromYear(y);
        const first = lib.getMonthsInYear().find((m) => m.getMonth() === 1).getFirstJulianDay();
        const mine = months.find((m) => m.year === y && m.number === 1 && !m.leap);
        if (mine.first !== first)
            throw new Error(`new year ${y} differs from the library`);
        lines.push(`${y},${isoDate(first)},${lib.getLeapMonth()}`);
    }
    fs.writeFileSync(file, lines.join('\n') + '\n');
}

function main() {
    const [outDir, testDir] = process.argv.slice(2);
    if (!outDir || !testDir) {
        console.error('usage: gen_historical_days.js <out folder> <test folder>');
        process.exit(2);
    }
    const months = renumber(libraryMonths());
    writeYears(path.join(outDir, 'historical_lunar_years.csv'), months);
    writeSample(path.join(testDir, 'historical_new_years.csv'), months);
    console.log(`day number of the first day of 1645: ${months.find((m) => m.year === kLastYear + 1).first - kDayNumberJdn}`);
}

main();
