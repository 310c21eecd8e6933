#!/usr/bin/env python3
"""caps.py SYSTEM FILE...: counts the house style's caps over one system's strings files.

SYSTEM is one of guandi guanyin mazu hdx jinqian zhuge linggan. Reports:
  - sentence openings (first two and first three characters of every prose sentence) found in
    more than one lot in ten;
  - lots that restate the grade in their prose ("此签上吉", "乃中平之签" ...): cap one in seven;
  - lots with a "求得此签" anecdote: cap one in five;
  - the voice: lots using 你 and lots using 求签者/占者 (one system uses one, never both);
  - prose sentences without a closing sentence mark.
"""
import collections, re, sys

GRADE_WORDS = ["上上", "上吉", "中吉", "中平", "下下", "中下", "下吉", "大吉", "上签", "中签", "下签", "吉签", "凶签"]

# Topic labels that open a counsel's items by design ("家宅平安。求财…"); not counted as openings.
TOPICS = set("家宅 自身 求财 婚姻 六甲 行人 疾病 失物 功名 讼事 出行 交易 田蚕 移徙 寻人 风水 天时 "
             "遗失 官司 合伙 考试 求学 工作 财运 健康 置业 作事 求谋 经商 出外 岁君 治病 来人 山坟 "
             "生意 谋望 孕育 事业 感情 学业 家运 官讼 耕作 六畜".split())

def entries(files):
    out = {}
    for path in files:
        number, body = None, []
        for line in open(path, encoding="utf-8").read().split("\n"):
            m = re.fullmatch(r"@(\d+)", line)
            if m:
                if number is not None: out[number] = body
                number, body = int(m.group(1)), []
            elif number is not None:
                body.append(line.replace("\\s", " ").replace("\\z", ""))
        if number is not None: out[number] = body
    return out

def lot_of(system, n):
    first = {"guandi": 2000, "hdx": 2300, "guanyin": 2700, "mazu": 3000, "linggan": 3200}
    if system in first: return (n - first[system]) // 2
    return n

def prose_lines(system, lines):
    """The prose of one string, without markers, headers and verses."""
    out = []
    for i, l in enumerate(lines):
        s = l.strip(" \u3000")
        if not s: continue
        if system == "guanyin":
            m = re.match(r"(诗意|解曰|故事)：(.*)", s)
            if m: out.append(m.group(2))
            elif i > 0 and not s.startswith("第"): out.append(s)
        elif system == "hdx":
            m = re.match(r"(问.{2}→|附注→)(.*)", s)
            if m: out.append(m.group(2))
        elif system == "mazu":
            after = [x.strip() for x in lines[:i] if x.strip()]
            if l.startswith("\u3000\u3000") and after and after[-1] == "解曰：": out.append(s)
        elif system == "zhuge":
            m = re.match(r"解签：(.*)", s)
            if m: out.append(m.group(1))
        elif system == "jinqian":
            m = re.match(r"断曰：(.*)", s)
            if m: out.append(m.group(1))
        elif system == "linggan":
            m = re.match(r"[\u4e00-\u9fff]{2}:(.*)", s)
            if m: out.append(m.group(1))
        elif system == "guandi":
            if re.fullmatch(r"(圣意|东坡解|碧仙注|解曰|释义|占验)", s): continue
            if i > 0 and lines[i - 1].strip() in ("解曰", "释义", "占验", "东坡解", "圣意") or \
               (i > 0 and lines[i - 1].startswith("故事→")):
                out.append(s)
    return out

def sentences(text):
    return [x for x in re.split(r"[。！？；]", text) if x.strip()]

def main(argv):
    if len(argv) < 2:
        print(__doc__); return 2
    system, files = argv[0], argv[1:]
    lots = collections.defaultdict(list)
    for n, body in entries(files).items():
        lots[lot_of(system, n)].extend(prose_lines(system, body))
    total = len(lots)
    open2, open3, topic3 = collections.Counter(), collections.Counter(), collections.Counter()
    grade, anecdote, you, seeker, unmarked = [], [], [], [], []
    for lot, paras in sorted(lots.items()):
        o2, o3, t3 = set(), set(), set()
        text = "".join(paras)
        for p in paras:
            for s in sentences(p):
                s = s.lstrip("，、“”：")
                if s[:2] in TOPICS:
                    t3.add(s[:3])
                    continue
                o2.add(s[:2]); o3.add(s[:3])
            if p and p[-1] not in "。！？”…" and system not in ("jinqian",):
                unmarked.append((lot, p[-12:]))
        open2.update(o2); open3.update(o3); topic3.update(t3)
        if re.search(r"(此签|本签|是签|乃|属|为|是)[^，。]{0,2}(" + "|".join(GRADE_WORDS) + ")", text):
            grade.append(lot)
        if "求得此签" in text or "求此签" in text or "抽得此签" in text: anecdote.append(lot)
        if "你" in text: you.append(lot)
        if re.search("求签者|占者|问者|求签人", text): seeker.append(lot)
    cap = total / 10
    print(f"{system}: {total} lots")
    for name, counter in (("two-character", open2), ("three-character", open3),
                          ("topic-clause (three characters)", topic3)):
        over = [(k, v) for k, v in counter.most_common() if v > cap]
        print(f"  {name} openings in more than {cap:.1f} lots: " +
              (", ".join(f"{k}×{v}" for k, v in over) if over else "none"))
        print(f"    most used: " + ", ".join(f"{k}×{v}" for k, v in counter.most_common(8)))
    print(f"  grade restated: {len(grade)} lots (cap {total / 7:.1f}) {grade[:30]}")
    print(f"  求得此签 anecdotes: {len(anecdote)} lots (cap {total / 5:.1f}) {anecdote[:30]}")
    print(f"  voice: 你 in {len(you)} lots {you[:20]}; 求签者/占者 in {len(seeker)} lots {seeker[:20]}")
    print(f"  paragraphs without a closing mark: {len(unmarked)} {unmarked[:10]}")
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
