// The index page has no window; it keeps the site offline too, and ?sep= in
// its links.
import { keepOffline } from './offline.js';
import { keepSeparator } from './site_links.js';

keepSeparator(location.search, document.querySelectorAll('.programs a'));
keepOffline();
