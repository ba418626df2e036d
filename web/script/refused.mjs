// A scenario line that cannot run: the drivers stop with exit status 2 and
// its reason.
export class Refused extends Error {}
