#!/usr/bin/env node
// Writes the Qi Men peer fixture (tests/engines/cmdj/data/QimenPeer.tsv):
// 156 hour boards of the rotating school with the split-and-join ju, laid by
// an independent public implementation: two for every yuan of every solar
// term, spread over 1950-2050 and over all twelve hour branches, and twelve
// in the late 子 hour.
//
// The peer is the MIT-licensed TypeScript engine of the public repository
// cka4913/qimen-mcp (packages/core/src; itself a port of kentang2017/kinqimen).
// It is not published as a package, so it was rebuilt outside this repository
// from the stored files named in README.md beside this script; nothing of
// its code is committed here. This script only chooses the moments and writes
// what the peer answers.
//
// Moments: civil time UTC+8 (Asia/Taipei standard time), in years without
// daylight time there, at an even hour with the minute below 30 (or 23:30 to
// 23:50), so that neither a zone rule nor the mean-time correction can move a
// moment into another branch; and at least three hours from any solar-term instant, so
// that the few minutes by which two ephemerides may disagree cannot change
// the term. Moments where the peer throws are skipped and counted.
//
// Usage (outside the repository):
//   mkdir /tmp/qmpeer && cd /tmp/qmpeer && npm install lunar-javascript@1.7.7
//   (rebuild peer.cjs as README.md says)
//   QIMEN_PEER=/tmp/qmpeer/peer.cjs NODE_PATH=/tmp/qmpeer/node_modules \
//       node tools/qimen_peer/gen_qimen_peer.js > tests/engines/cmdj/data/QimenPeer.tsv
const peer = require(process.env.QIMEN_PEER || '/tmp/qmpeer/peer.cjs');

// Lo Shu order 1..9, the order of the board columns.
const PALACES = [...'坎坤震巽中乾兌艮離'];
const DST_YEARS = new Set([...Array.from({ length: 17 }, (_, i) => 1945 + i), 1974, 1975, 1979]);
const PER_YUAN = 2;
const LATE_ZI = 12;

let seed = 20261217;
function rand(n) {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return Math.floor((seed / 2147483648) * n);
}

const pad = (n) => String(n).padStart(2, '0');
const cells = (record) => PALACES.map((g) => record[g] ?? '-').join('');

function row(dt, c) {
  const z = c.zhifuZhishi;
  return [
    `${dt.year}-${pad(dt.month)}-${pad(dt.day)} ${pad(dt.hour)}:${pad(dt.minute)}`,
    c.pillars.day + c.pillars.hour, c.jieqi, c.ju,
    z.zhifuStar[0] + z.zhifuStar[1], z.zhishiDoor[0] + z.zhishiDoor[1],
    cells(c.earthPlate), cells(c.skyPlate), cells(c.stars), cells(c.doors), cells(c.gods),
  ].join('\t');
}

console.log('# Qi Men peer fixture, written by tools/qimen_peer/gen_qimen_peer.js; do not edit.');
console.log('# Source: the MIT-licensed engine of the public repository cka4913/qimen-mcp (packages/core/src,');
console.log('# buildChart(dt, "chaibu"): hour board, rotating plates, split-and-join ju), rebuilt outside this');
console.log('# repository (tools/qimen_peer/README.md names its files and commits), with lunar-javascript 1.7.7 (MIT).');
console.log('# Columns: civil time UTC+8 | day and hour pillars | solar term | ju (dun, number, yuan) |');
console.log('# duty star and its palace | duty door and its palace | then the palaces 1..9 (坎坤震巽中乾兌艮離):');
console.log('# earth stems | heaven stems | stars | doors | spirits (符蛇陰合勾雀地天 in yang, 符蛇陰合虎玄地天 in yin);');
console.log('# "-" where the peer leaves a palace empty.');
const count = new Map();
const seen = new Set();
let skipped = 0;

// A random moment of 1950-2050 outside the daylight-time years, or null.
function draw(hourOf, minuteOf) {
  const year = 1950 + rand(101);
  if (DST_YEARS.has(year)) return null;
  const month = 1 + rand(12);
  const day = 1 + rand(new Date(year, month, 0).getDate());
  const dt = { year, month, day, hour: hourOf(), minute: minuteOf() };
  if (seen.has(`${year}-${month}-${day}`) || peer.termDistanceMinutes(dt) < 180) return null;
  try {
    return { dt, c: peer.chart(dt) };
  } catch (e) {
    ++skipped;
    return null;
  }
}

function emit({ dt, c }) {
  seen.add(`${dt.year}-${dt.month}-${dt.day}`);
  console.log(row(dt, c));
}

let rows = 0;
while (rows < 24 * 3 * PER_YUAN) {
  const b = draw(() => 2 * rand(12), () => rand(30));
  if (!b) continue;
  const slot = b.c.jieqi + b.c.ju.slice(-1);
  if ((count.get(slot) || 0) >= PER_YUAN) continue;
  count.set(slot, (count.get(slot) || 0) + 1);
  emit(b);
  ++rows;
}
// The late 子 hour, which both count as the next day's first hour: 23:30 to
// 23:50, half an hour from the branch's start and clear of midnight.
for (let late = 0; late < LATE_ZI; ) {
  const b = draw(() => 23, () => 30 + rand(21));
  if (!b) continue;
  emit(b);
  ++late;
  ++rows;
}
console.log(`# ${rows} boards; ${skipped} drawn moments skipped because the peer threw.`);
