// Reference values from tulind, run as a black box: node tulindoracle.js BARS.csv CONFIGS.json
// prints, per configuration, the MACD line, its signal and the histogram by bar index (null where
// the oracle gives no value). With "--time" it prints the nanoseconds per bar of each call instead.
'use strict';
const fs = require('fs');
const tulind = require('tulind');

const [csvPath, configPath, mode] = process.argv.slice(2);
const rows = fs.readFileSync(csvPath, 'utf8').trim().split('\n').slice(1);
const close = rows.map((r) => Number(r.split(',')[4]));
const configs = JSON.parse(fs.readFileSync(configPath, 'utf8'));

function run(name, inputs, options) {
  let out;
  tulind.indicators[name].indicator(inputs, options, (err, result) => {
    if (err) throw new Error(name + ': ' + err);
    out = result;
  });
  return out;
}

// Places an output that starts `lead` values into its input at the input's indices.
function aligned(values, length, lead) {
  const out = new Array(length).fill(null);
  values.forEach((v, i) => { out[lead + i] = v; });
  return out;
}

function signalOf(line, period, method) {
  const n = line.length;
  if (method === 1) return aligned(run('sma', [line], [period])[0], n, period - 1);
  if (method === 2) return aligned(run('wma', [line], [period])[0], n, period - 1);
  if (method === 3) return run('ema', [line], [period])[0];
  // The variable average follows the line by a share of the Chande momentum over period - 1 changes.
  const cmo = aligned(run('cmo', [line], [period - 1])[0], n, period - 1);
  const out = new Array(n).fill(null);
  for (let j = period - 1; j < n; ++j) {
    const k = (2 / (period + 1)) * Math.abs(cmo[j]) / 100;
    out[j] = j === period - 1 ? line[j] : (1 - k) * out[j - 1] + k * line[j];
  }
  return out;
}

function compute(c) {
  const lead = c.long - 1;
  const fast = run('ema', [close], [c.short])[0];
  const slow = run('ema', [close], [c.long])[0];
  const line = [];
  for (let i = lead; i < close.length; ++i) line.push(fast[i] - slow[i]);
  const signal = signalOf(line, c.signal, c.method);
  const result = {
    macd: aligned(line, close.length, lead),
    signal: aligned(signal, close.length, lead),
    hist: aligned(line.map((v, j) => (signal[j] === null ? null : v - signal[j])), close.length, lead),
  };
  if (c.useMacd) {
    const [m, s, h] = run('macd', [close], [c.short, c.long, c.signal]);
    const start = close.length - m.length;
    result.oracleMacd = { macd: aligned(m, close.length, start), signal: aligned(s, close.length, start),
      hist: aligned(h, close.length, start) };
  }
  return result;
}

if (mode === '--time') {
  const out = configs.map((c) => {
    const repeats = c.repeats || 3;
    let best = Infinity;
    for (let r = 0; r < repeats; ++r) {
      const t0 = process.hrtime.bigint();
      if (c.useMacd) run('macd', [close], [c.short, c.long, c.signal]);
      else compute(c);
      best = Math.min(best, Number(process.hrtime.bigint() - t0));
    }
    return best / close.length;
  });
  process.stdout.write(JSON.stringify(out));
} else {
  process.stdout.write(JSON.stringify(configs.map(compute)));
}
