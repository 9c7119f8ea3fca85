# Writes the repeating designer data (heroes, level star quests, star quests, the reward table source, ...)
# into data/. Its output is committed, so the game runs without it; rerun after editing the tables here,
# then run the reward_import tool to refresh data/assets/reward_win.json.
#   gen_designer_data.py [DATA_DIR]   writes into DATA_DIR instead of data/
import json, os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import datafile
DATA = datafile.out_dir()
OUT = os.path.join(DATA, 'assets')
CSV = os.path.join(DATA, 'Reward(CSV).csv')


def write(name, key, items):
    datafile.write(os.path.join(OUT, name), {key: items})

# ---------------- heroes
heroes = [
  # name, tier, hp, hp+, dmg, dmg+, skill, skill+, cooldown, description
  ("Ricky", "C", 200, 20, 20, 2, 3.0, 0.2, 12, 'Overdrive: fires twice as fast without using ammo for "x" seconds'),
  ("Shorty", "C", 240, 24, 12, 1, 20.0, 1.0, 15, 'Patch Up: heals "x"% of max HP'),
  ("Snup", "B", 190, 19, 55, 6, 150.0, 15.0, 8, 'Piercing Shot: fires one fast round that deals "x" damage'),
  ("Hunt", "B", 220, 22, 18, 2, 4.0, 0.2, 14, 'Double Trouble: doubles the damage of every shot for "x" seconds'),
  ("Rockey", "A", 230, 23, 45, 5, 60.0, 6.0, 16, 'Rocket Rain: 17 rockets fall around the hero, each dealing "x" damage'),
  ("Gunnar", "A", 280, 28, 14, 2, 3.0, 0.15, 18, 'Enrage: every hit takes only 1 HP for "x" seconds'),
  ("Flamer", "S", 300, 30, 8, 1, 120.0, 12.0, 10, 'Fire Bomb: throws a bomb that deals "x" damage where it lands'),
  ("Electric", "S", 260, 26, 35, 4, 2.0, 0.1, 12, 'Shock Wave: stuns every target in reach for "x" seconds'),
]
skinPrices = {"C": [("Gold", 3000), ("Gem", 100), ("Gem", 200)], "B": [("Gold", 4000), ("Gem", 150), ("Gem", 250)],
              "A": [("Gold", 5000), ("Gem", 200), ("Gem", 300)], "S": [("Gold", 6000), ("Gem", 250), ("Gem", 400)]}
H = []
for i, (name, tier, hp, hpu, dmg, dmgu, sk, sku, cd, desc) in enumerate(heroes):
    H.append({
        "ID": i, "tier": tier, "characterName": name,
        "characterTemplate": f"Hero_{name}", "skeletalData": f"{name}_SkeletonData",
        "characterSkins": ["Skin/skin1", "Skin/skin2", "Skin/skin3", "Skin/skin4"],
        "gunSkins": ["Weapon/weapon1", "Weapon/weapon2", "Weapon/weapon3", "Weapon/weapon4", "Weapon/weapon5"],
        "mixFX": ["", "", "skin3-fx", "skin4-fx"] if tier == "S" else ["", "", "", "skin4-fx"],
        "weaponSprite": [f"Weapon_{name}_{s}" for s in range(1, 6)],
        "skillSprite": f"Skill_{name}",
        "baseCharacterHP": hp, "HPPerUpgrade": hpu, "baseDmg": dmg, "dmgPerUpgrade": dmgu,
        "baseSkillFactor": sk, "skillFactorPerUpgrade": sku,
        "SkinsPrice": [{"skinID": k + 1, "priceAmount": p, "Type": c} for k, (c, p) in enumerate(skinPrices[tier])],
        "coolDown": cd, "skillDescription": desc,
    })
write("heroes.json", "heroes", H)
tierOf = {i: h[1] for i, h in enumerate(heroes)}

# ---------------- level star quests
def q(t, d=0): return {"questType": t, "detail": d}
LQ = []
for m in range(5):
    for i in range(10):
        kills = 10 + 4 * m + i
        if m == 0 and i == 0:
            s = [q("ClearLevel"), q("KillZombies", 5), q("ClearWithHP", 30)]
        elif i == 9:
            s = [q("ClearLevel"), q("KillBoss"), q("ClearWithHP", 30 + 5 * m)]
        elif m >= 1 and i == 3:  # run level: reach the finish
            s = [q("ClearLevel"), q("ClearInTime", 70 - 5 * m), q("ClearWithHP", 50)]
        elif m >= 1 and i == 7:  # kill-all level
            s = [q("ClearLevel"), q("KillZombies", 25 + 5 * m), q("KillWithGrenade", 3 + m)]
        else:
            s = [[q("ClearLevel"), q("KillZombies", kills), q("ClearWithHP", 50)],
                 [q("ClearLevel"), q("KillWithGrenade", 2 + m), q("ClearInTime", 90 + 10 * m)],
                 [q("ClearLevel"), q("ClearWithHP", 60), q("KillZombies", kills)],
                 [q("ClearLevel"), q("ClearInTime", 100 + 10 * m), q("KillWithGrenade", 3 + m)]][i % 4]
        LQ.append({"name": f"Level_{m * 10 + i}", "questDetails": s})
write("level_star_quests.json", "levelStarQuests", LQ)

# ---------------- achievements
def ms(desc, goal, amount, typ): return {"description": desc, "goal": goal, "reward": {"amount": amount, "type": typ}}
A = [
 ("CollectGold", "Gold Digger", "Collect gold", [(2000, 20, "Gem"), (10000, 1, "SilverKey"), (30000, 50, "Gem"), (80000, 1, "GoldenKey"), (200000, 100, "Gem")], "Collect {} gold"),
 ("OpenChest", "Treasure Hunter", "Open chests", [(1, 500, "Gold"), (5, 1, "SilverKey"), (20, 30, "Gem"), (50, 1, "GoldenKey"), (100, 2, "LuckyKey")], "Open {} chests"),
 ("UnlockHero", "Squad Leader", "Unlock heroes", [(1, 1000, "Gold"), (2, 20, "Gem"), (4, 1, "GoldenKey"), (6, 50, "Gem"), (8, 2, "LuckyKey")], "Unlock {} heroes"),
 ("GotSkin", "Fashionista", "Get hero skins", [(1, 20, "Gem"), (3, 2000, "Gold"), (6, 1, "GoldenKey"), (12, 80, "Gem"), (24, 3, "LuckyKey")], "Get {} skins"),
 ("KillBoss", "Boss Slayer", "Defeat the map bosses", [(1, 30, "Gem"), (2, 1, "GoldenKey"), (3, 2, "LuckyKey")], "Defeat {} bosses"),
 ("KillEnemy", "Zombie Hunter", "Kill zombies", [(50, 500, "Gold"), (200, 1, "SilverKey"), (500, 30, "Gem"), (1000, 1, "GoldenKey"), (2500, 100, "Gem")], "Kill {} zombies"),
 ("UpgradeTime", "Engineer", "Upgrade heroes", [(5, 500, "Gold"), (20, 20, "Gem"), (50, 1, "GoldenKey"), (100, 50, "Gem"), (200, 2, "LuckyKey")], "Upgrade heroes {} times"),
 ("DeadTime", "Never Give Up", "Fall in battle", [(1, 200, "Gold"), (10, 10, "Gem"), (25, 1, "SilverKey"), (50, 20, "Gem"), (100, 1, "GoldenKey")], "Fall {} times"),
 ("SpendGem", "Big Spender", "Spend gems", [(50, 1000, "Gold"), (200, 1, "SilverKey"), (500, 1, "GoldenKey"), (1000, 50, "Gem"), (2000, 2, "LuckyKey")], "Spend {} gems"),
 ("SpendGold", "Investor", "Spend gold", [(5000, 10, "Gem"), (20000, 1, "SilverKey"), (50000, 30, "Gem"), (100000, 1, "GoldenKey"), (250000, 2, "LuckyKey")], "Spend {} gold"),
]
AS = []
for i, (g, name, desc, steps, mdesc) in enumerate(A):
    AS.append({"id": i, "avatar": f"achievement_{g}", "achievementName": name, "description": desc, "goalType": g,
               "milestones": [ms(mdesc.format(goal), goal, amt, typ) for goal, amt, typ in steps]})
write("achievements.json", "achievements", AS)

# ---------------- daily quests (every type pays gold)
D = [("Login", "Welcome Back", "Log in today", 1, 200), ("PlayNum", "Ready to Fight", "Start 3 levels", 3, 300),
     ("UpgradeHero", "Stronger Together", "Upgrade heroes 2 times", 2, 300), ("OpenChest", "Lucky Day", "Open a chest", 1, 300),
     ("WatchAds", "Sponsor", "Watch an ad", 1, 300), ("SpendGem", "Gem Spender", "Spend 20 gems", 20, 300),
     ("Revive", "Second Chance", "Revive in a level", 1, 300), ("CompletedQuest", "Busy Day", "Complete 5 daily quests", 5, 500)]
DQ = [{"id": i, "avatar": f"daily_{t}", "questName": n, "description": d, "point": 10, "goalType": t,
       "milestone": ms(d, g, gold, "Gold")} for i, (t, n, d, g, gold) in enumerate(D)]
write("daily_quests.json", "dailyQuests", DQ)

write("milestone_daily_points.json", "milestoneDailyPoints",
      [{"id": i + 1, "milestone": m, "reward": {"amount": a, "type": "Gem"}} for i, (m, a) in enumerate([(20, 20), (40, 30), (60, 50)])])

# ---------------- chests
def tp(t, w, a, r): return {"tier": t, "percentNum": w, "amount": a, "randomAmount": r}
C = [
 {"chestType": "BronzeChest", "chestName": "Bronze Chest", "sprite": "chest_bronze",
  "tierPercents": [tp("C", 60, 3, 5), tp("B", 30, 2, 4), tp("A", 10, 1, 3)]},
 {"chestType": "SilverChest", "chestName": "Silver Chest", "sprite": "chest_silver",
  "tierPercents": [tp("C", 40, 5, 8), tp("B", 35, 4, 6), tp("A", 20, 3, 5), tp("S", 5, 2, 4)]},
 {"chestType": "GoldenChest", "chestName": "Golden Chest", "sprite": "chest_golden",
  "tierPercents": [tp("B", 40, 6, 10), tp("A", 40, 5, 8), tp("S", 20, 4, 6)]},
 {"chestType": "LuckyChest", "chestName": "Lucky Chest", "sprite": "chest_lucky",
  "tierPercents": [tp("C", 30, 5, 10), tp("B", 30, 5, 10), tp("A", 25, 5, 8), tp("S", 15, 5, 8)]},
]
write("chests.json", "chests", C)

# ---------------- shop items
def item(i, name, sprite, typ, amount, cur, price, cfg="None", chest="None", pack=""):
    return {"id": i, "packID": pack, "itemName": name, "sprite": sprite, "typeItem": typ, "amount": amount,
            "currency": cur, "price": price, "configID": cfg, "chestType": chest, "disable": False}
P = "com.platformshooter."
S = [
 item(1, "Free Gems", "shop_gem_1", "Gem", 20, "Ads", 5),
 item(2, "Handful of Gems", "shop_gem_2", "Gem", 100, "Money", 0.99, "GemPack1", pack=P + "gems100"),
 item(3, "Pouch of Gems", "shop_gem_3", "Gem", 550, "Money", 4.99, "GemPack2", pack=P + "gems550"),
 item(4, "Bag of Gems", "shop_gem_4", "Gem", 1200, "Money", 9.99, "GemPack3", pack=P + "gems1200"),
 item(5, "Chest of Gems", "shop_gem_5", "Gem", 2500, "Money", 19.99, "GemPack4", pack=P + "gems2500"),
 item(6, "Free Gold", "shop_gold_1", "Gold", 500, "Ads", 5),
 item(7, "Stack of Gold", "shop_gold_2", "Gold", 2000, "Gem", 20),
 item(8, "Pile of Gold", "shop_gold_3", "Gold", 6000, "Gem", 50),
 item(9, "Vault of Gold", "shop_gold_4", "Gold", 15000, "Gem", 100),
 item(10, "Bronze Chest", "chest_bronze", "BronzeChest", 1, "Ads", 5, chest="BronzeChest"),
 item(11, "Silver Chest", "chest_silver", "SilverChest", 1, "Gem", 30, chest="SilverChest"),
 item(12, "Golden Chest", "chest_golden", "GoldenChest", 1, "Gem", 80, chest="GoldenChest"),
 item(13, "Lucky Chest", "chest_lucky", "LuckyChest", 1, "Gem", 150, chest="LuckyChest"),
]
write("shop_items.json", "shopItems", S)

# ---------------- special offers
icon = {"BronzeKey": "icon_key_bronze", "SilverKey": "icon_key_silver", "GoldenKey": "icon_key_golden", "LuckyKey": "icon_key_lucky",
        "Gem": "icon_gem", "Gold": "icon_gold", "GemPerDay": "icon_gem_per_day", "NoAds": "icon_no_ads",
        "UnlimitedEnergy": "icon_unlimited_energy", "UnlockFullSkin": "icon_all_skins"}
skinItem = {"Skin_1_Char_2": (2, 1), "Skin_1_Char_3": (3, 1), "Skin_1_Char_4": (4, 1), "Skin_1_Char_5": (5, 1),
            "Skin_2_Char_6": (6, 2), "Skin_3_Char_6": (6, 3), "Skin_2_Char_7": (7, 2), "Skin_3_Char_7": (7, 3)}
def offer(i, name, typ, price, hours, items, sprite, bg, anim=None):
    frags, rs, ch, sk = [], [], -1, 0
    for t, a in items:
        if t.startswith("Char_"):
            frags.append({"id": int(t.split("_")[1]), "amount": a})
        elif t in skinItem:
            ch, sk = skinItem[t]
        else:
            rs.append({"sprite": icon[t], "amount": a})
    o = {"id": i, "packID": P + "offer" + str(i), "itemName": name, "sprite": sprite, "bg": bg, "price": price,
         "items": [{"type": t, "amount": a} for t, a in items], "disable": False}
    if anim: o["animation"] = {"skeletalData": anim[0], "animationName": anim[1]}
    o.update({"rewardsSprite": rs, "FragmentsCharacter": frags, "characterId": ch, "skinId": sk, "specialType": typ, "hoursExpiry": hours})
    return o
O = [
 offer(1, "Starter Pack", "None", 1.99, 48, [("Gem", 200), ("Gold", 5000), ("Char_2_Fragment", 10), ("LuckyKey", 3)],
       "offer_starter", "offer_bg_starter", ("StarterPack_SkeletonData", "idle")),
 offer(2, "VIP Subscription", "Subscription", 9.99, 0, [("GemPerDay", 50), ("NoAds", 1), ("UnlimitedEnergy", 1), ("UnlockFullSkin", 1)],
       "offer_vip", "offer_bg_vip"),
 offer(3, "No Ads", "None", 2.99, 0, [("NoAds", 1), ("Gem", 100)], "offer_no_ads", "offer_bg_blue"),
 offer(4, "Unlimited Energy", "None", 4.99, 0, [("UnlimitedEnergy", 1)], "offer_energy", "offer_bg_green"),
]
charOffers = [("Skin_1_Char_2", "Snup Pack"), ("Skin_1_Char_3", "Hunt Pack"), ("Skin_1_Char_4", "Rockey Pack"), ("Skin_1_Char_5", "Gunnar Pack"),
              ("Skin_2_Char_6", "Chemander Pack"), ("Skin_3_Char_6", "Metamorphosis Pack"), ("Skin_2_Char_7", "DrStrangy Pack"), ("Skin_3_Char_7", "Electro Pack")]
for k, (s, name) in enumerate(charOffers):
    h, sk = skinItem[s]
    hero = heroes[h][0]
    O.append(offer(5 + k, name, "Character", 3.99, 24, [(s, 1), (f"Char_{h}_Fragment", 20), ("Gem", 100)],
                   f"offer_{hero.lower()}_skin{sk + 1}", "offer_bg_hero", (f"{hero}_SkeletonData", "idle")))
O += [
 offer(15, "Box Deal", "BoxDeal", 4.99, 48, [("SilverKey", 5), ("GoldenKey", 2), ("Gem", 100)], "offer_box_1", "offer_bg_box"),
 offer(16, "Super Box Deal", "BoxDeal", 9.99, 48, [("GoldenKey", 5), ("LuckyKey", 3), ("Gem", 300)], "offer_box_2", "offer_bg_box"),
 offer(17, "Mega Box Deal", "BoxDeal", 19.99, 48, [("GoldenKey", 10), ("LuckyKey", 10), ("Gem", 500), ("Gold", 50000)], "offer_box_3", "offer_bg_box"),
]
write("special_offers.json", "specialOffers", O)

# ---------------- star quests
SQ = []
for m in range(5):
    for d in range(3):
        k = (m + 1) * (d + 1)
        SQ.append({"map": m, "difficulty": d, "milestones": [
            {"milestone": 6, "rewards": [{"amount": 300 * k, "type": "Gold"}]},
            {"milestone": 15, "rewards": [{"amount": 10 * k, "type": "Gem"}, {"amount": 1, "type": "SilverKey"}]},
            {"milestone": 30, "rewards": [{"amount": 20 * k, "type": "Gem"}, {"amount": 1, "type": "LuckyKey"}]}]})
write("star_quests.json", "starQuests", SQ)

# ---------------- free shop
F = [(200, "Gold"), (5, "Gem"), (1, "SilverKey"), (500, "Gold"), (10, "Gem"), (1, "GoldenKey"), (1000, "Gold"), (1, "LuckyKey")]
write("free_shop.json", "freeShop", [{"id": i + 1, "amount": a, "typeItem": t, "itemImage": icon[t]} for i, (a, t) in enumerate(F)])

# ---------------- avatar map
bosses = [("Cyborg", "cyborg"), ("Spider Queen", "spider"), ("Fire Lizard", "lizard"), ("Iron Train", "train"), ("Yeti", "yeti")]
diffs = ["normal", "hard", "hell"]
write("avatar_map.json", "avatarsMap", [{"map": m, "difficulty": d, "name": bosses[m][0], "sprite": f"avatar_{bosses[m][1]}_{diffs[d]}"}
                                        for m in range(5) for d in range(3)])

# ---------------- first-clear reward table (the import tool turns it into reward_win.json)
rows = []
cycle = [1, 2, 3, 0]
for d in range(3):
    for L in range(50):
        m, i = divmod(L, 10)
        frag, amount = None, 0
        if d == 0:
            if L == 0: frag, amount = 0, 5
            elif i == 9: frag, amount = (6 if m % 2 == 0 else 7), 10
            elif i == 4: frag, amount = (4 if m % 2 == 0 else 5), 5
            else: frag, amount = cycle[L % 4], 3 + m
        elif d == 1:
            if i == 9: frag, amount = (7 if m % 2 == 0 else 6), 15
            elif i == 4: frag, amount = (5 if m % 2 == 0 else 4), 8
            elif i % 2 == 0: frag, amount = cycle[L % 4], 5 + m
        else:
            if i == 9: frag, amount = (6 if m % 2 == 0 else 7), 20
            elif i == 4: frag, amount = (4 if m % 2 == 0 else 5), 10
            else: frag, amount = cycle[L % 4], 8 + m
        rows.append((L, d, "" if frag is None else str(frag), amount))
with open(CSV, 'w') as f:
    f.write("Level,Difficulty,FragmentId,Amount\n")
    for L, d, frag, a in rows:
        f.write(f"{L},{d},{frag},{a}\n")
print("ok")
