// The decimal sign the browsers' number data (CLDR, through Intl) gives a
// language, for the languages whose sign the engines agree on (Chromium's,
// node's and Debian's ICU at the time of writing): those that write a comma
// (or any sign other than "."), those that write the point, the regions of
// them that write the other sign, and the regions the engines disagree on,
// which are left to the browser's own Intl. The view's rules test checks the
// table against Intl for every region of every language in it.

export const commaLanguages =
  'af bg ca cs da de el es et fa fi fr hr hu id it lt lv nb nl no pl pt ro ru sk sl sr sv tr ' +
  'uk vi';

export const pointLanguages =
  'ak am bn en fil gu he hi ja kn ko kok ml mr ms pa sw ta te th ur zh';

export const otherSignRegions =
  'de-CH de-LI en-AT en-BE en-DE en-DK en-FI en-NL en-SE en-SI en-ZA es-BR es-BZ es-CU es-DO ' +
  'es-GT es-HN es-MX es-NI es-PA es-PE es-PR es-SV es-US es-419 it-CH ms-BN ms-ID pa-PK sw-CD ' +
  'ur-IN';

export const unsettledRegions =
  'en-CZ en-DD en-EE en-ES en-FR en-FX en-GE en-HU en-ID en-IT en-LT en-LV en-NO en-PL en-PT ' +
  'en-RO en-SK en-UA sw-ZR';
