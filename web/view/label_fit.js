// Where a label's caption is drawn and in what size, as every view draws
// it (view_geometry's caption_widths and smaller_points, here with the
// page's own measures of the caption): a caption wider than its label takes
// first the free room to its right up to the free right edge the module
// gives (one read from the left, on one line), then a smaller font, down in
// quarter points to four fifths of its size. The fonts run wider than the
// one the windows were laid out for.
import { aligns } from 'calc-snapshot-format';
import { KeptMeasures } from './kept_measures.js';
import { pixels, pointPixels, rectOf } from './twips.js';

export function cssFont(font, points = font.points) {
  const style = font.italic ? 'italic ' : '';
  const weight = font.bold ? 'bold ' : '';
  // Faces of the same widths stand in while the page's own is coming.
  return `${style}${weight}${pointPixels(points)}px "Calc Sans", "Liberation Sans", Arimo, Arial, sans-serif`;
}

// Measures captions in the page's own font: widths on a canvas, wrapped
// heights in a hidden block of the given width; the recent measures are
// kept.
export class Measurer {
  constructor(host) {
    this.context = document.createElement('canvas').getContext('2d');
    this.context.fontKerning = 'none'; // unshaped, as the captions are drawn
    this.block = document.createElement('div');
    this.block.className = 'measure';
    host.append(this.block);
    this.kept = new KeptMeasures();
  }

  keep(key, measure) {
    return this.kept.get(key, measure);
  }

  width(text, font, points) {
    const css = cssFont(font, points);
    return this.keep(`w${css}|${text}`, () => {
      this.context.font = css;
      // Whole pixels, as the desktop measures captions.
      return Math.round(this.context.measureText(text).width);
    });
  }

  wrappedHeight(text, font, points, width) {
    const css = cssFont(font, points);
    return this.keep(`h${css}|${width}|${text}`, () => {
      this.block.style.font = css;
      this.block.style.width = `${width}px`;
      this.block.textContent = text;
      return this.block.getBoundingClientRect().height;
    });
  }
}

function fits(measurer, label, wrap, points, width, height) {
  if (!wrap) return measurer.width(label.text, label.font, points) <= width;
  return measurer.wrappedHeight(label.text, label.font, points, width) <= height;
}

function fittedPoints(measurer, label, wrap, width, height) {
  const size = label.font.points;
  if (width <= 0 || fits(measurer, label, wrap, size, width, height)) return size;
  const smallest = size * 0.8;
  let points = size - 0.25;
  if (!wrap) {
    const advance = measurer.width(label.text, label.font, size);
    points = Math.floor(((size * width) / advance) * 4) / 4;
  }
  while (points > smallest && !fits(measurer, label, wrap, Math.max(points, smallest), width, height))
    points -= 0.25;
  return Math.max(points, smallest);
}

// The label's rectangle in pixels and the size of its caption in points.
export function placeLabel(measurer, label) {
  const rect = rectOf(label.place);
  const wrap = label.wraps;
  const room = pixels(label.free_right) - rect.left;
  let width = Math.min(rect.width, room);
  if (!wrap && label.align === aligns.Left)
    width = Math.max(width, Math.min(measurer.width(label.text, label.font, label.font.points), room));
  const points = fittedPoints(measurer, label, wrap, width, rect.height);
  if (label.align === aligns.Left) rect.width = Math.max(rect.width, width);
  return { rect, points, wrap };
}
