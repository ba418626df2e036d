// The measures the page keeps: the most recently used few hundred, so that
// a window's captions are measured once however often it is drawn, while
// the captions of its past results (every result line is another text)
// leave no trace.
export class KeptMeasures {
  constructor(limit = 512) {
    this.limit = limit;
    this.kept = new Map(); // in the order of use, the latest last
  }

  get size() {
    return this.kept.size;
  }

  // The measure kept under the key, or the one measure() takes now.
  get(key, measure) {
    let value = this.kept.get(key);
    if (value !== undefined) {
      this.kept.delete(key);
    } else {
      value = measure();
      if (this.kept.size >= this.limit) this.kept.delete(this.kept.keys().next().value);
    }
    this.kept.set(key, value);
    return value;
  }
}
