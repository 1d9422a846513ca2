// Reference values for the indicator kinds from tulind, run as a black box:
// node tulindkinds.js BARS.csv prints one array per name, by bar index (null where none).
// Where tulind lacks the exact kind, the values are put together from its functions.
// With "--time REPEATS" it prints instead the best nanoseconds per bar of the tulind calls that
// compute each kind.
'use strict';
const fs = require('fs');
const tulind = require('tulind');

const rows = fs.readFileSync(process.argv[2], 'utf8').trim().split('\n').slice(1)
  .map((r) => r.split(',').map(Number));
const n = rows.length;
const high = rows.map((r) => r[2]);
const low = rows.map((r) => r[3]);
const close = rows.map((r) => r[4]);
const volume = rows.map((r) => r[5]);
const median = high.map((h, i) => (h + low[i]) / 2);

function run(name, inputs, options) {
  let out;
  tulind.indicators[name].indicator(inputs, options, (err, result) => {
    if (err) throw new Error(name + ': ' + err);
    out = result;
  });
  return out;
}

// An output shorter than its input ends at the input's last bar.
function aligned(values, length = n) {
  const out = new Array(length).fill(null);
  const lead = length - values.length;
  values.forEach((v, i) => { out[lead + i] = v; });
  return out;
}

function zip(a, b, f) { return a.map((v, i) => (v === null || b[i] === null ? null : f(v, b[i], i))); }
const ema = (x, p) => aligned(run('ema', [x], [p])[0]);
const sma = (x, p) => aligned(run('sma', [x], [p])[0]);

// A series that starts later: its own values, then the tulind output placed back by bar index.
function smaFrom(x, first, p) {
  const part = run('sma', [x.slice(first)], [p])[0];
  return aligned(part);
}

if (process.argv[3] === '--time') {
  const repeats = Number(process.argv[4] || 3);
  const anchors = {
    Bollinger_20_2_5: () => run('bbands', [close], [20, 2.5]),
    CCI_14: () => run('cci', [high, low, close], [14]),
    Aroon_10: () => run('aroon', [high, low], [10]),
    AD: () => run('ad', [high, low, close, volume], []),
    AlphaBeta_15_10: () => { run('linreg', [close], [15]); run('ema', [close], [10]); run('stddev', [close], [10]); },
    ATR_20_sma: () => run('sma', [run('tr', [high, low, close], [])[0]], [20]),
    AO_5_34_ema: () => { const m = run('medprice', [high, low], [])[0]; run('ema', [m], [5]); run('ema', [m], [34]); },
    Chaikin_3_10: () => run('adosc', [high, low, close, volume], [3, 10]),
    AC_5_34_5: () => {
      const m = run('medprice', [high, low], [])[0];
      const a = run('ema', [m], [5])[0];
      const b = run('ema', [m], [34])[0];
      run('ema', [run('sub', [a, b], [])[0]], [5]);
    },
    BearsPower_13: () => run('ema', [close], [13]),
    BullsPower_13: () => run('ema', [close], [13]),
    ADX_14: () => {
      const [p, m] = run('dm', [high, low], [1]);
      const t = run('tr', [high, low, close], [])[0];
      run('sma', [p], [14]); run('sma', [m], [14]); run('sma', [t], [14]); run('ema', [t], [14]);
    },
    Detrend_20: () => run('sma', [close], [20]),
    Alligator_13_8_5: () => { run('sma', [close], [13]); run('sma', [close], [8]); run('sma', [close], [5]); },
    SMA_20: () => run('sma', [close], [20]),
    WMA_14: () => run('wma', [close], [14]),
    EMA_10: () => run('ema', [close], [10]),
    RSI_9: () => run('rsi', [close], [9]),
    Stochastic_5_3_3: () => {
      const l = run('min', [low], [5])[0];
      const h = run('max', [high], [5])[0];
      run('sum', [run('sub', [close.slice(4), l], [])[0]], [3]);
      run('sum', [run('sub', [h, l], [])[0]], [3]);
    },
    Momentum_20: () => run('rocr', [close], [20]),
    MFI: () => run('marketfi', [high, low, volume], []),
    PriceChannel_20: () => { run('max', [high], [20]); run('min', [low], [20]); },
    ParabolicSAR: () => run('psar', [high, low], [0.02, 0.2]),
    RateOfChange_14: () => run('roc', [close], [14]),
    PriceOscillator_5_7: () => { run('sma', [close], [5]); run('sma', [close], [7]); },
    RAVI_7_65: () => { run('sma', [close], [7]); run('sma', [close], [65]); },
    WilliamsR_14: () => run('willr', [high, low, close], [14]),
    Ichimoku_9_26_52: () => {
      for (const p of [9, 26, 52]) { run('max', [high], [p]); run('min', [low], [p]); }
    },
  };
  const times = {};
  for (const [name, f] of Object.entries(anchors)) {
    let best = Infinity;
    for (let r = 0; r < repeats; ++r) {
      const t0 = process.hrtime.bigint();
      f();
      best = Math.min(best, Number(process.hrtime.bigint() - t0));
    }
    times[name] = best / n;
  }
  process.stdout.write(JSON.stringify(times));
  process.exit(0);
}

const out = {};
const [bbLower, bbMiddle, bbUpper] = run('bbands', [close], [20, 2.5]);
out.bbUpper = aligned(bbUpper);
out.bbMiddle = aligned(bbMiddle);
out.bbLower = aligned(bbLower);
out.cci = aligned(run('cci', [high, low, close], [14])[0]);
const [aroonDown, aroonUp] = run('aroon', [high, low], [10]);
out.aroonUp = aligned(aroonUp);
out.aroonDown = aligned(aroonDown);
out.ad = aligned(run('ad', [high, low, close, volume], [])[0]);
out.linreg = aligned(run('linreg', [close], [15])[0]);
// The channel of Alpha-Beta: the exponential average of the close +- 1.2 population deviations.
const ema10 = ema(close, 10);
out.abUpper = new Array(n).fill(null);
out.abLower = new Array(n).fill(null);
for (let i = 9; i < n; ++i) {
  let s = 0;
  for (let k = 0; k < 10; ++k) s += (close[i - k] - ema10[i]) ** 2;
  const d = Math.sqrt(s / 10);
  out.abUpper[i] = ema10[i] + 1.2 * d;
  out.abLower[i] = ema10[i] - 1.2 * d;
}
// True range from the second bar (tulind's first value is the first bar's range).
const tr = aligned(run('tr', [high, low, close], [])[0]);
out.atrSma = smaFrom(tr, 1, 20);
out.aoSma = aligned(run('ao', [high, low], [])[0]);
const aoEma = zip(ema(median, 5), ema(median, 34), (a, b) => a - b);
out.aoEma = aoEma;
out.adosc = aligned(run('adosc', [high, low, close, volume], [3, 10])[0]);
const aoSignal = ema(aoEma, 5);
out.ac = zip(aoEma, aoSignal, (a, b) => a - b);
const ema13 = ema(close, 13);
out.bears = zip(low, ema13, (l, e) => l - e);
out.bulls = zip(high, ema13, (h, e) => h - e);
// ADX from dm(1), tr, sma(14) and ema(14) of the directional index, every series from bar 1.
// tulind's dm gives an equal up and down move to both sides; ours to neither (they cancel).
const [plusDm, minusDm] = run('dm', [high, low], [1]).map((v) => aligned(v));
plusDm.forEach((p, i) => {
  if (p !== null && p > 0 && p === minusDm[i]) { plusDm[i] = 0; minusDm[i] = 0; }
});
const sp = smaFrom(plusDm, 1, 14);
const sm = smaFrom(minusDm, 1, 14);
const st = smaFrom(tr, 1, 14);
out.diPlus = zip(sp, st, (p, t) => (t === 0 ? 0 : 100 * p / t));
out.diMinus = zip(sm, st, (m, t) => (t === 0 ? 0 : 100 * m / t));
const dx = zip(out.diPlus, out.diMinus, (p, m) => (p + m === 0 ? null : 100 * Math.abs(p - m) / (p + m)));
const firstDx = dx.findIndex((v) => v !== null);
out.adx = aligned(run('ema', [dx.slice(firstDx)], [14])[0]);
out.detrend = zip(close, sma(close, 20), (c, s) => c - s);
out.jaw = sma(close, 13);
out.teeth = sma(close, 8);
out.lips = sma(close, 5);
out.sma20 = sma(close, 20);
out.sma20Raised = out.sma20.map((v) => (v === null ? null : v * 1.015));
out.wma14 = aligned(run('wma', [close], [14])[0]);
out.ema10 = ema(close, 10);
// The variable average follows the close by a share of the Chande momentum over N - 1 changes.
const cmo9 = aligned(run('cmo', [close], [9])[0]);
out.vma10 = new Array(n).fill(null);
for (let j = 9; j < n; ++j) {
  const k = (2 / 11) * Math.abs(cmo9[j]) / 100;
  out.vma10[j] = j === 9 ? close[j] : (1 - k) * out.vma10[j - 1] + k * close[j];
}
out.rsi14 = aligned(run('rsi', [close], [14])[0]);
out.rsi14sma3 = smaFrom(out.rsi14, out.rsi14.findIndex((v) => v !== null), 3);
out.momentum = aligned(run('rocr', [close], [20])[0]).map((v) => (v === null ? null : v * 100));
out.mfi = aligned(run('marketfi', [high, low, volume], [])[0]).map((v) => (v === null ? null : v * 1000));
const max = (x, p) => aligned(run('max', [x], [p])[0]);
const min = (x, p) => aligned(run('min', [x], [p])[0]);
out.channelUp = max(high, 20);
out.channelDown = min(low, 20);
// Ichimoku's windows never take bar 0: each line starts one bar after tulind's first window.
const midpoint = (p) => zip(max(high, p), min(low, p), (h, l, i) => (i < p ? null : (h + l) / 2));
out.tenkan = midpoint(9);
out.kijun = midpoint(26);
out.senkouA = zip(out.tenkan, out.kijun, (t, k) => (t + k) / 2);
out.senkouB = midpoint(52);
out.chinkou = close.map((c, i) => (i < 26 ? null : c));
// Slow stochastic 5/3/3: sums of close - lowest low and of the range over 3 bars, %D their sma.
const ll = min(low, 5);
const hh = max(high, 5);
const above = zip(close, ll, (c, l) => c - l);
const range = zip(hh, ll, (h, l) => h - l);
const first = above.findIndex((v) => v !== null);
const sumAbove = aligned(run('sum', [above.slice(first)], [3])[0]);
const sumRange = aligned(run('sum', [range.slice(first)], [3])[0]);
out.stochK = zip(sumAbove, sumRange, (a, r) => (a === 0 || r === 0 ? 0 : (a / r) * 100));
const firstK = out.stochK.findIndex((v) => v !== null);
out.stochD = aligned(run('sma', [out.stochK.slice(firstK)], [3])[0]);
out.roc14 = aligned(run('roc', [close], [14])[0]).map((v) => (v === null ? null : v * 100));
out.priceOsc = zip(sma(close, 5), sma(close, 7), (a, b) => a - b);
out.raviPoints = zip(sma(close, 7), sma(close, 65), (a, b) => Math.abs(a - b));
out.raviPercent = zip(sma(close, 7), sma(close, 65), (a, b) => (Math.abs(a - b) / b) * 100);
out.willr = aligned(run('willr', [high, low, close], [14])[0]);
out.willrSmooth = aligned(run('sma', [out.willr.slice(13)], [3])[0]);
out.volume = volume.slice();
process.stdout.write(JSON.stringify(out));
