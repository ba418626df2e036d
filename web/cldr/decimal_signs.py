#!/usr/bin/env python3
"""Writes the page's table of decimal signs from the CLDR data.

Usage: decimal_signs.py CLDR_COMMON_DIR OUTPUT.mjs

Every locale of CLDR (each file of common/main, and the language-region
tags that likely subtags send to a locale with a script, as pa-PK to
pa-Arab-PK) is resolved as CLDR resolves it: its default numbering system
and that system's decimal sign, each through the locale's parents
(parentLocales, else the tag cut short, root last) and the symbols' aliases.
A sign other than "." counts as ",". The page looks a tag up by cutting it
short until the table has it, "." where nothing does; the table holds just
the locales whose sign that lookup would not give otherwise, so it is small
and answers every locale as CLDR does.
"""
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def parent_locales(supplemental):
    tree = ElementTree.parse(supplemental / 'supplementalData.xml')
    parents = {}
    for group in tree.getroot().iter('parentLocales'):
        if group.get('component'):
            continue
        for entry in group.iter('parentLocale'):
            for locale in entry.get('locales').split():
                parents[locale] = entry.get('parent')
    return parents


def likely_subtags(supplemental):
    tree = ElementTree.parse(supplemental / 'likelySubtags.xml')
    return {entry.get('from'): entry.get('to') for entry in tree.getroot().iter('likelySubtag')}


class Numbers:
    """The number data of one locale file: its default numbering system and
    each system's decimal sign or alias."""

    def __init__(self, path):
        numbers = ElementTree.parse(path).getroot().find('numbers')
        self.system = None
        self.decimals = {}
        self.aliases = {}
        if numbers is None:
            return
        for element in numbers.findall('defaultNumberingSystem'):
            if element.get('alt') is None:
                self.system = element.text
        for symbols in numbers.findall('symbols'):
            system = symbols.get('numberSystem', 'latn')
            alias = symbols.find('alias')
            if alias is not None:
                self.aliases[system] = alias.get('path').split("'")[1]
            for decimal in symbols.findall('decimal'):
                if decimal.get('alt') is None:
                    self.decimals[system] = decimal.text


class Cldr:
    def __init__(self, common):
        self.main = common / 'main'
        self.parents = parent_locales(common / 'supplemental')
        self.likely = likely_subtags(common / 'supplemental')
        self.files = {}

    def numbers(self, locale):
        if locale not in self.files:
            path = self.main / f'{locale}.xml'
            self.files[locale] = Numbers(path) if path.exists() else None
        return self.files[locale]

    def chain(self, locale):
        """The locale and its parents, root last."""
        while True:
            yield locale
            if locale == 'root':
                return
            locale = self.parents.get(locale) or (locale.rpartition('_')[0] or 'root')

    def decimal(self, locale):
        files = [n for n in (self.numbers(l) for l in self.chain(locale)) if n is not None]
        system = next(n.system for n in files if n.system)
        for _ in range(10):  # aliases lead to latn within a step or two
            for numbers in files:
                if system in numbers.decimals:
                    return numbers.decimals[system]
                if system in numbers.aliases:
                    system = numbers.aliases[system]
                    break
            else:
                raise LookupError(f'{locale}: no decimal sign')
        raise LookupError(f'{locale}: aliases run in a circle')

    def locales(self):
        """Each locale file's tag, and each language-region tag that likely
        subtags send to a locale with a script."""
        tags = {path.stem for path in self.main.glob('*.xml')} - {'root'}
        aliases = {}
        for tag in tags:
            parts = tag.split('_')
            if len(parts) == 3:
                short = f'{parts[0]}_{parts[2]}'
                if short not in tags and self.likely.get(short) == tag:
                    aliases[short] = tag
        return tags, aliases


def bcp47(tag):
    return tag.replace('_', '-')


def lookup(table, tag):
    while tag:
        if tag in table:
            return table[tag]
        tag = tag.rpartition('-')[0]
    return '.'


def sign_table(cldr):
    tags, aliases = cldr.locales()
    truth = {bcp47(tag): cldr.decimal(tag) for tag in tags}
    truth.update({bcp47(short): cldr.decimal(tag) for short, tag in aliases.items()})
    table = {}
    # Shorter tags first: a tag's entry is needed only where its shorter
    # forms, already settled, would give the other sign.
    for tag in sorted(truth, key=lambda t: (t.count('-'), t)):
        sign = '.' if truth[tag] == '.' else ','
        if lookup(table, tag) != sign:
            table[tag] = sign
    return table


def write_module(table, out):
    commas = ' '.join(sorted(t for t, s in table.items() if s == ','))
    points = ' '.join(sorted(t for t, s in table.items() if s == '.'))
    out.write_text(
        '// Written by web/cldr/decimal_signs.py from the CLDR data at build time.\n'
        '// The locales whose decimal sign is not "." (counted as ","), and those\n'
        "// that write \".\" though a shorter form of their tag is in the comma list:\n"
        '// a tag is looked up cut short until one of the lists has it.\n'
        f"export const commaLocales = '{commas}';\n"
        f"export const pointLocales = '{points}';\n",
        encoding='utf-8',
    )


def main():
    common, out = Path(sys.argv[1]), Path(sys.argv[2])
    write_module(sign_table(Cldr(common)), out)


if __name__ == '__main__':
    main()
