// Writes lunar-javascript-2023-2025.tsv: npm install lunar-javascript@1.7.7 in a
// scratch folder, then node make-fixture.js > lunar-javascript-2023-2025.tsv.
// Almanac values of lunar-javascript 1.7.7 for every day of 2023-2025.
const {Solar} = require('lunar-javascript');
const T2S = {'坎':0,'艮':1,'震':2,'巽':3,'离':4,'坤':5,'兑':6,'乾':7,'中':8};
const rows = ['date\tday\tofficer\tclash\tsha\txi\tfu1\tfu2\tcai\ttianshen\tfu\tfuindex\tjishen\txiongsha'];
for (let t = Date.UTC(2023,0,1); t <= Date.UTC(2025,11,31); t += 86400000) {
  const d = new Date(t);
  const s = Solar.fromYmd(d.getUTCFullYear(), d.getUTCMonth()+1, d.getUTCDate());
  const l = s.getLunar();
  const f = l.getFu();
  rows.push([s.toYmd(), l.getDayInGanZhi(), l.getZhiXing(), l.getDayChongGan()+l.getDayChong(), l.getDaySha(),
    T2S[l.getDayPositionXi()], T2S[l.getDayPositionFu(1)], T2S[l.getDayPositionFu(2)], T2S[l.getDayPositionCai()],
    l.getDayTianShen(), f ? f.getName() : '-', f ? f.getIndex() : -1,
    l.getDayJiShen().join(','), l.getDayXiongSha().join(',')].join('\t'));
}
console.log(rows.join('\n'));
