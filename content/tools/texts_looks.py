# The customization pages' texts: the character page, the hats and glasses pages, the wardrobe
# and the dog page, and the names of the looks, hats, glasses, collars and dogs (English in the
# pages' data, shown by the shop code in the player's language). id -> (English, Japanese,
# Indonesian, Filipino). Labels of FILES showing an English text of these take its id.
import make_customization_pages as pages
import texts_menu

# The menu's own words for the same buttons, so the two places say the same thing.
TEXTS = {tid: texts_menu.TEXTS[tid] for tid in ("character.title", "common.next", "common.back")}

TEXTS.update({
    "looks.buy": ("Buy", "かう", "Beli", "Bilhin"),
    "looks.use": ("Use", "つかう", "Pakai", "Gamitin"),
    "looks.ok": ("OK", "OK", "OK", "OK"),
    "looks.locked": ("Locked", "ロック", "Terkunci", "Naka-lock"),
    "looks.video_unlock": ("Free by video", "どうがで むりょう", "Gratis lewat video", "Libre sa video"),
    "looks.use_cat": ("Use this cat", "この ネコに する", "Pakai kucing ini", "Gamitin ang pusang ito"),
    "looks.cat_worn": ("Your cat wears this look in play", "ゲームでも この すがただよ",
                       "Begini kucingmu saat bermain", "Ganito ang pusa mo sa laro"),
    "looks.wear": ("Wear it", "つける", "Pakai", "Isuot"),
    "looks.worn": ("Your cat wears it in play", "ゲームでも つけているよ", "Dipakai kucingmu saat bermain",
                   "Suot ito ng pusa mo sa laro"),
    "looks.hats": ("Hats", "ぼうし", "Topi", "Sumbrero"),
    "looks.glasses": ("Glasses", "メガネ", "Kacamata", "Salamin"),
    "looks.wardrobe": ("Wardrobe", "クローゼット", "Lemari", "Aparador"),
    "looks.dogs": ("Dogs", "いぬ", "Anjing", "Aso"),
    "looks.poor.title": ("Not enough coins", "コインが たりない", "Koin tidak cukup", "Kulang ang barya"),
    "looks.poor.text": ("Win levels and claim bonuses to earn more.", "レベルを クリアして ボーナスを もらおう。",
                        "Menangkan level dan ambil bonus untuk dapat koin.",
                        "Manalo sa level at kumuha ng bonus para dumami ang barya."),
    "looks.bought.title": ("Purchase successful!", "かえたよ！", "Berhasil dibeli!", "Nabili na!"),
    "looks.bought.text": ("The look is yours. Press Use this cat.", "この すがたは きみの もの。「この ネコに する」を おしてね。",
                          "Tampilan ini milikmu. Tekan Pakai kucing ini.",
                          "Sa iyo na ito. Pindutin ang Gamitin ang pusang ito."),
    "looks.dog.title": ("Who walks with your cat?", "ネコと いっしょの いぬは どれ？", "Siapa teman kucingmu?",
                        "Sino ang kasama ng pusa mo?"),
    "looks.dog.choose": ("This one!", "この こ！", "Yang ini!", "Ito na!"),
    "looks.bonus": ("Bonus", "ボーナス", "Bonus", "Bonus"),
    "looks.collars": ("The cat's collar", "ネコの くびわ", "Kalung kucing", "Kuwelyo ng pusa"),
    "looks.dad_hair": ("Dad's hair", "パパの かみ", "Rambut Ayah", "Buhok ni Tatay"),
    "looks.video_offer": ("Not enough coins.\nWatch a video?", "コインが たりない。\nどうがを みる？",
                          "Koin kurang.\nTonton video?", "Kulang ang barya.\nManood ng video?"),
    "looks.watch": ("Watch video", "どうがを みる", "Tonton video", "Manood"),
    "looks.no_thanks": ("No thanks", "いらない", "Tidak usah", "Huwag na"),
    # the cats' looks (characterSelectionDad.names)
    "looks.cat.ginger": ("Ginger", "チャトラ", "Oren", "Kahel"),
    "looks.cat.smoky": ("Smoky", "グレー", "Kelabu", "Abuhin"),
    "looks.cat.tuxedo": ("Tuxedo", "ハチワレ", "Tuksedo", "Tuxedo"),
    "looks.cat.calico": ("Calico", "ミケ", "Belang Tiga", "Calico"),
    "looks.cat.siamese": ("Siamese", "シャム", "Siam", "Siamese"),
    "looks.cat.midnight": ("Midnight", "クロ", "Malam", "Hatinggabi"),
    "looks.cat.snowball": ("Snowball", "シロ", "Salju", "Niyebe"),
    # hats and glasses (WearableShop.names)
    "looks.hat.top": ("Top hat", "シルクハット", "Topi tinggi", "Top hat"),
    "looks.hat.party": ("Party cone", "パーティーぼうし", "Topi pesta", "Party hat"),
    "looks.hat.sun": ("Sun hat", "むぎわらぼうし", "Topi pantai", "Sombrero"),
    "looks.hat.crown": ("Crown", "おうかん", "Mahkota", "Korona"),
    "looks.hat.cap": ("Baseball cap", "やきゅうぼう", "Topi bisbol", "Baseball cap"),
    "looks.hat.beanie": ("Beanie", "ニットぼう", "Kupluk", "Bonete"),
    "looks.glasses.round": ("Round glasses", "まるメガネ", "Kacamata bulat", "Bilog na salamin"),
    "looks.glasses.sun": ("Sunglasses", "サングラス", "Kacamata hitam", "Sunglasses"),
    "looks.glasses.star": ("Star glasses", "ほしメガネ", "Kacamata bintang", "Salaming bituin"),
    "looks.glasses.heart": ("Heart glasses", "ハートメガネ", "Kacamata hati", "Salaming puso"),
    "looks.glasses.nerd": ("Nerd glasses", "くろぶちメガネ", "Kacamata kutu buku", "Salaming makapal"),
    "looks.glasses.ski": ("Ski goggles", "スキーゴーグル", "Kacamata ski", "Ski goggles"),
    # the wardrobe's cards
    "looks.collar.red": ("Red collar", "あかい くびわ", "Kalung merah", "Pulang kuwelyo"),
    "looks.collar.blue": ("Blue collar", "あおい くびわ", "Kalung biru", "Asul na kuwelyo"),
    "looks.collar.gold": ("Gold collar", "きんの くびわ", "Kalung emas", "Gintong kuwelyo"),
    "looks.hair.black": ("Black hair", "くろい かみ", "Rambut hitam", "Itim na buhok"),
    "looks.hair.blonde": ("Blonde hair", "きんぱつ", "Rambut pirang", "Blonde na buhok"),
    "looks.hair.grey": ("Grey hair", "グレーの かみ", "Rambut abu-abu", "Abuhing buhok"),
    # the dogs: breed names, as each language writes them
    "looks.dog.beagle": ("Beagle", "ビーグル", "Beagle", "Beagle"),
    "looks.dog.pug": ("Pug", "パグ", "Pug", "Pug"),
    "looks.dog.husky": ("Husky", "ハスキー", "Husky", "Husky"),
})

# The cards' prices, one text for each price the wardrobe asks.
for price in sorted({c[3] for c in pages.COLLARS} | {h[4] for h in pages.HAIR}):
    TEXTS[f"looks.price.{price}"] = (f"{price} coins", f"{price}コイン", f"{price} koin", f"{price} barya")

FILES = ["prefabs/customization/character_page.json", "prefabs/customization/wearable_page.json",
         "prefabs/customization/wardrobe_page.json", "prefabs/customization/dog_page.json"]
