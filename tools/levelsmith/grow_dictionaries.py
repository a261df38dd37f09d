#!/usr/bin/env python3
"""Grows the arcade dictionaries (assets/Dictionaries) with common words.

Common means: every theme word, the words already there, and the basic
vocabulary of the Debian FreeDict English-Italian and Italian-English
dictionaries (packages dict-freedict-eng-ita, dict-freedict-ita-eng; for
English only the words also in the small SCOWL lists, wamerican-small and
wbritish-small), then, for English, short base forms from those small lists
and, for Italian, plurals of the words so far, until the target size. Each word must pass the content
checks: 3..10 letters, in the Debian English lists or (Italian) the Italian
word list or hunspell it_IT, not blocklisted. Run from the source tree:

    python3 tools/levelsmith/grow_dictionaries.py
"""
import gzip
import pathlib
import random
import re
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]
TARGET = 5200
FILES = {'en': 'EnDictionary', 'it': 'ItaDictionary'}
# Word beginnings a family game leaves out of its tables, though they are not rude.
AVOID = {'en': ('ABORT', 'RAPE', 'MURDER', 'SUICID', 'KILL', 'CORPSE', 'NAZI', 'SLAVE', 'SEX', 'NUDE', 'NAKED', 'DRUG',
                'COCAIN', 'HEROIN', 'EXECUT', 'TORTUR', 'GUN', 'BOMB', 'STAB', 'STRANGL', 'POISON', 'ASSAULT'),
         'it': ('ABORT', 'STUPR', 'OMICID', 'SUICID', 'UCCID', 'CADAVER', 'NAZIS', 'SCHIAV', 'SESSU', 'NUDO', 'NUDA',
                'DROG', 'COCAIN', 'EROIN', 'AMMAZZ', 'TORTUR', 'BOMB', 'PUGNAL', 'STRANGOL', 'AVVELEN')}
LETTERS = {'en': set('ABCDEFGHIJKLMNOPQRSTUVWXYZ'), 'it': set('ABCDEFGHIJKLMNOPQRSTUVWXYZÀÈÉÌÒÙ')}


def lines(path):
    return pathlib.Path(path).read_text(encoding='utf-8', errors='ignore').splitlines()


def freedict(name):
    """(headwords, translations) of a dictd FreeDict file."""
    text = gzip.open(f'/usr/share/dictd/freedict-{name}.dict.dz', 'rt', encoding='utf-8').read()
    heads, translations = [], []
    for line in text.splitlines():
        match = re.match(r'^(\S+) /.*/$', line)
        if match:
            heads.append(match.group(1))
            continue
        line = re.sub(r'^\d+\. ', '', line.strip())
        translations += [part.strip() for part in line.split(',')]
    return heads, translations


def plain(words):
    return [w for w in words if w and w[0].islower() and ' ' not in w and '-' not in w and "'" not in w]


def theme_words(lang):
    words = set()
    for path in (ROOT / 'content' / 'themes' / lang).rglob('*.txt'):
        words |= {w.strip() for w in lines(path)[1:] if w.strip()}
    return words


def valid(lang, words, blocked, avoid=True):
    words = {w.upper() for w in words}
    words = {w for w in words if 3 <= len(w) <= 10 and set(w) <= LETTERS[lang] and w not in blocked
             and not (avoid and w.startswith(AVOID[lang]))}
    if lang == 'en':
        known = {w.strip().lower() for f in ('american-english', 'british-english') for w in lines('/usr/share/dict/' + f)}
        return {w for w in words if w.lower() in known}
    known = {w.strip().lower() for w in lines('/usr/share/dict/italian')}
    rest = sorted(w for w in words if w.lower() not in known)
    out = subprocess.run(['hunspell', '-d', 'it_IT', '-l', '-i', 'utf-8'], input='\n'.join(w.lower() for w in rest),
                         capture_output=True, text=True, check=True).stdout.split()
    bad = {w.upper() for w in out}
    return {w for w in words if w.lower() in known or w not in bad}


def base_forms(words):
    """Drops plurals and inflections whose stem is also in the list."""
    words = set(words)
    out = set()
    for w in words:
        if (w.endswith('s') and w[:-1] in words) or (w.endswith('es') and w[:-2] in words):
            continue
        if (w.endswith('ed') or w.endswith('er')) and (w[:-2] in words or w[:-1] in words):
            continue
        if w.endswith('ing') and (w[:-3] in words or w[:-3] + 'e' in words):
            continue
        if w.endswith('ly') and w[:-2] in words:
            continue
        out.add(w)
    return out


def italian_plurals(word):
    if word.endswith('CA') or word.endswith('GA'):
        return [word[:-1] + 'HE']
    if word.endswith('CO') or word.endswith('GO'):
        return [word[:-1] + 'HI', word[:-1] + 'I']
    if word.endswith('IO'):
        return [word[:-1]]
    if word.endswith('O') or word.endswith('E'):
        return [word[:-1] + 'I']
    if word.endswith('A'):
        return [word[:-1] + 'E']
    return []


def main():
    for lang, name in FILES.items():
        path = ROOT / 'assets' / 'Dictionaries' / f'{name}.txt'
        blocked = {w.strip() for w in lines(ROOT / 'content' / 'blocklist' / f'{lang}.txt') if w.strip()}
        words = set(path.read_text(encoding='utf-8').strip().split(',')) | theme_words(lang)
        if lang == 'en':
            small = set(lines('/usr/share/dict/american-english-small')) & set(lines('/usr/share/dict/british-english-small'))
            heads, _ = freedict('eng-ita')
            _, more = freedict('ita-eng')
            # The small lists keep only the commoner words of the vocabulary (ABET stays, ABJURE goes).
            words |= valid(lang, [w for w in plain(heads) + plain(more) if w in small], blocked)
            extra = sorted(valid(lang, [w for w in base_forms(small) if w.isalpha() and w.islower() and 4 <= len(w) <= 7],
                                 blocked) - words)
            random.Random(20261224).shuffle(extra)
            words |= set(extra[:max(0, TARGET - len(words))])
        else:
            heads, _ = freedict('ita-eng')
            _, more = freedict('eng-ita')
            words |= valid(lang, plain(heads) + plain(more), blocked)
            # Then plurals of those words, as hunspell spells them.
            extra = sorted(valid(lang, {p for w in words for p in italian_plurals(w)}, blocked) - words)
            random.Random(20261224).shuffle(extra)
            words |= set(extra[:max(0, TARGET - len(words))])
        words = valid(lang, words, blocked, avoid=False)
        path.write_text(','.join(sorted(words)), encoding='utf-8')
        print(lang, len(words), 'words')


if __name__ == '__main__':
    main()
