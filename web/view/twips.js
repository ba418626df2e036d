// Twips to pixels: 1440 twips an inch, 96 pixels an inch on the web, so 15
// twips a pixel; each length is rounded on its own, as the desktop view
// rounds them. Points to pixels likewise (72 points an inch).

export const pixels = (twips) => Math.round(twips / 15);

export const pointPixels = (points) => (points * 96) / 72;

export function rectOf(place) {
  const [left, top, width, height] = place;
  return { left: pixels(left), top: pixels(top), width: pixels(width), height: pixels(height) };
}
