#!/usr/bin/env python3
"""Packs the script bundle (bundle.js beside this file) into the text asset that the game
loads, Assets/_Project_Assets/Scripts/bundle.txt; run it after every change of bundle.js
(a test fails while the two differ)."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSET = os.path.join(HERE, "..", "Assets", "_Project_Assets", "Scripts", "bundle.txt.json")

with open(os.path.join(HERE, "bundle.js"), encoding="utf-8") as source:
    text = source.read()
os.makedirs(os.path.dirname(ASSET), exist_ok=True)
with open(ASSET, "w", encoding="utf-8") as asset:
    json.dump({"$type": "TextAsset", "text": text}, asset, ensure_ascii=False, indent=2)
    asset.write("\n")
