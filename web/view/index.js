// The index page has no window; it keeps the site offline too.
import { keepOffline } from './offline.js';

keepOffline();
