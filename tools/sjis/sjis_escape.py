#!/usr/bin/env python3
# Prints C++ constants holding texts as Shift-JIS (code page 932) escapes.
# Input lines: kName=text. Used to write the sjis_texts.h headers.
import sys
def esc(s):
    out='"'; prev_hex=False
    for c in s.encode('cp932'):
        if c>=0x80 or c<0x20 or c in (0x22,0x5c):
            out+='\\x%02X'%c; prev_hex=True
        else:
            ch=chr(c)
            if prev_hex and ch in '0123456789abcdefABCDEF':
                out+='" "'
            out+=ch; prev_hex=False
    return out+'"'
for line in sys.stdin:
    line=line.rstrip('\n')
    if not line: continue
    name,text=line.split('=',1)
    print(f'// {text}')
    print(f'inline constexpr char {name}[] = {esc(text)};')
