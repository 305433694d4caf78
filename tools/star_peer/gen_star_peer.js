#!/usr/bin/env node
// Writes the star-chart peer fixture (tests/engines/gv/data/StarPeer.tsv):
// 150 birth moments charted by the public npm library iztro 2.6.1
// (astro.bySolar, language zh-TW, fixLeap = true: the second half of a leap
// month counts as the next month). Moments lie at the middle of their
// two-hour branch (the 子 hour at 00:30, never the late 子 hour) and in years
// without daylight time in Taipei, so that neither the mean-time correction
// nor a zone rule can move them into another branch.
//
// Usage (outside the repository; nothing of the library is committed):
//   mkdir /tmp/star_peer && cd /tmp/star_peer && npm install iztro@2.6.1
//   NODE_PATH=/tmp/star_peer/node_modules node tools/star_peer/gen_star_peer.js \
//       > tests/engines/gv/data/StarPeer.tsv
const { astro } = require('iztro');

const STARS = ['紫微', '天機', '太陽', '武曲', '天同', '廉貞', '天府', '太陰', '貪狼', '巨門', '天相', '天梁',
  '七殺', '破軍', '文昌', '文曲', '左輔', '右弼', '祿存', '擎羊', '陀羅', '天魁', '天鉞'];
const BUREAU = { '水二局': 2, '木三局': 3, '金四局': 4, '土五局': 5, '火六局': 6 };
const DST_YEARS = new Set([...Array.from({ length: 17 }, (_, i) => 1945 + i), 1974, 1975, 1979]);

let seed = 20261217;
function rand(n) {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return Math.floor((seed / 2147483648) * n);
}

function row(year, month, day, branch, sex) {
  const chart = astro.bySolar(`${year}-${month}-${day}`, branch, sex ? '男' : '女', true, 'zh-TW');
  const where = {};
  const c4 = {};
  let life = '', body = '';
  for (const p of chart.palaces) {
    if (p.name === '命宮') life = p.earthlyBranch;
    if (p.isBodyPalace) body = p.earthlyBranch;
    for (const s of [...p.majorStars, ...p.minorStars]) {
      where[s.name] = p.earthlyBranch;
      if (s.mutagen) c4[s.mutagen] = s.name;
    }
  }
  const hour = branch === 0 ? '00:30' : `${String(2 * branch).padStart(2, '0')}:00`;
  const moment = `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')} ${hour}`;
  return [moment, sex, chart.chineseDate, BUREAU[chart.fiveElementsClass], life, body,
    STARS.map((s) => where[s] || '-').join(''), ['祿', '權', '科', '忌'].map((m) => c4[m] || '-').join(',')].join('\t');
}

console.log('# Star-chart peer fixture, written by tools/star_peer/gen_star_peer.js; do not edit.');
console.log('# Source: the public npm library iztro 2.6.1, astro.bySolar(date, hour branch, sex, fixLeap = true, "zh-TW"),');
console.log('# its default school. Columns: local time (Asia/Taipei, standard time) | sex (0 female, 1 male) |');
console.log('# the library\'s year month day hour pillars | bureau | life palace | body palace | palaces of');
console.log('# ' + STARS.join(' ') + ' | the stars of the year stem\'s 祿,權,科,忌');
const seen = new Set();
while (seen.size < 150) {
  const year = 1930 + rand(100);
  if (DST_YEARS.has(year)) continue;
  const month = 1 + rand(12);
  const day = 1 + rand(new Date(year, month, 0).getDate());
  const branch = rand(12);
  const key = `${year}-${month}-${day}-${branch}`;
  if (seen.has(key)) continue;
  seen.add(key);
  console.log(row(year, month, day, branch, rand(2)));
}
