# The school quizzes, the word search and the word scramble: id -> (English, Japanese,
# Indonesian, Filipino). Labels of FILES showing an English text of these take its id; the
# quizzes' answers and exam questions are English in their components and shown through these.
# The word games' letters and the words to find are the puzzle itself and stay as they are.
# Japanese puts a space between phrases, as children's books do, so long lines can wrap.
import texts_menu
import texts_play

TEXTS = {
    "common.back": texts_menu.TEXTS["common.back"],
    "games.continue": ("Continue", "つづける", "Lanjutkan", "Ituloy"),
    "play.home": texts_play.TEXTS["play.home"],
    "games.well_done": ("Well done!", "よくできました！", "Hebat!", "Magaling!"),
    "games.reward": ("+100 a word", "ことば1つ +100", "+100 per kata", "+100 bawat salita"),
    "wordsearch.found_all": ("You found every word: 100 coins for each.", "ぜんぶ 見つけたね！ ことば 1つで 100コイン",
                             "Semua kata ketemu: 100 koin per kata.", "Nahanap mo lahat: 100 barya bawat salita."),
    "wordsearch.times_up": ("Time's up!", "時間ぎれ！", "Waktu habis!", "Ubos na ang oras!"),
    "wordsearch.got_away": ("The words got away this time.", "こんどは ことばに にげられちゃった。",
                            "Kali ini kata-katanya lolos.", "Nakatakas ang mga salita ngayon."),
    "scramble.title": ("Word Scramble", "ことばならべ", "Acak Kata", "Ayusin ang Salita"),
    "scramble.hint": ("Tap two letters to swap them and spell the word", "文字を 2つ タップして 入れかえ、ことばを つくろう",
                      "Ketuk dua huruf untuk menukarnya dan susun katanya",
                      "Pindutin ang 2 letra para magpalit at buuin ang salita"),
    "scramble.done": ("You unscrambled every word.", "ぜんぶの ことばを ならべたね！", "Semua kata sudah tersusun.",
                      "Naayos mo ang lahat ng salita."),
    # The arithmetic quiz; the counters are written by the quiz ("{0}": the count).
    "quiz.maths.title": ("Maths quiz", "さんすうクイズ", "Kuis matematika", "Kuis sa math"),
    "quiz.maths.rules": ("Six questions. Two wrong answers and the quiz is over.", "もんだいは 6つ。2回 まちがえたら おしまい。",
                         "Enam soal. Dua kali salah, kuis selesai.", "Anim na tanong. Dalawang mali at tapos ang kuis."),
    "quiz.maths.right": ("Right!", "せいかい！", "Benar!", "Tama!"),
    "quiz.maths.wrong": ("Wrong!", "ざんねん！", "Salah!", "Mali!"),
    "quiz.right_answers": ("RIGHT ANSWERS {0}/6", "せいかい {0}/6", "JAWABAN BENAR {0}/6", "TAMANG SAGOT {0}/6"),
    "quiz.wrong_answers": ("WRONG ANSWERS {0}/6", "まちがい {0}/6", "JAWABAN SALAH {0}/6", "MALING SAGOT {0}/6"),
    # The classroom quiz at the blackboard.
    "quiz.class.q.meow": ("Which animal says meow?", "ニャーと なく どうぶつは？", "Hewan apa yang bilang meong?",
                          "Anong hayop ang nagme-meow?"),
    "quiz.class.q.bird_legs": ("How many legs has a bird?", "とりの あしは なんぼん？", "Burung punya berapa kaki?",
                               "Ilan ang paa ng ibon?"),
    "quiz.class.q.sky": ("What colour is the sky on a sunny day?", "はれの日の そらは なにいろ？", "Apa warna langit saat cerah?",
                         "Anong kulay ng langit kapag maaraw?"),
    "quiz.class.writing": ("Writing...", "かいています…", "Menulis...", "Nagsusulat..."),
    "quiz.class.wiping": ("Wiping the board...", "けしています…", "Menghapus...", "Binubura..."),
    "quiz.class.chances": ("Chances", "チャンス", "Peluang", "Tsansa"),
    "quiz.class.ask": ("Which answer should the boy write?", "男の子は どれを 書けば いい？", "Jawaban mana yang harus ditulis?",
                       "Aling sagot ang isusulat ng bata?"),
    "quiz.class.right": ("Right answer!", "せいかい！", "Jawaban benar!", "Tamang sagot!"),
    "quiz.class.wrong": ("Wrong answer!", "ざんねん、まちがい！", "Jawaban salah!", "Maling sagot!"),
    # The mid-term exam; its questions are typed out by the exam.
    "quiz.exam.title": ("Mid-term exam", "中間テスト", "Ujian tengah semester", "Midterm na pagsusulit"),
    "quiz.exam.rules": ("True or false? Four right answers out of five pass.", "ほんとう？ うそ？ 5もん中 4もん せいかいで ごうかく。",
                        "Benar atau salah? Lulus jika 4 dari 5 benar.", "Tama o mali? Pasado kung 4 sa 5 ang tama."),
    "quiz.exam.true": ("True", "ほんとう", "Benar", "Tama"),
    "quiz.exam.false": ("False", "うそ", "Salah", "Mali"),
    "quiz.exam.score": ("Your score", "きみの てんすう", "Nilaimu", "Iskor mo"),
    "quiz.exam.q1": ("1. A week has seven days.", "1. 1しゅうかんは 7日 ある。", "1. Seminggu ada tujuh hari.",
                     "1. May pitong araw ang isang linggo."),
    "quiz.exam.q2": ("2. Water freezes when it gets very cold.", "2. 水は とても さむいと こおる。", "2. Air membeku saat sangat dingin.",
                     "2. Nagyeyelo ang tubig kapag sobrang lamig."),
    "quiz.exam.q3": ("3. A spider has six legs.", "3. クモの あしは 6本。", "3. Laba-laba punya enam kaki.",
                     "3. Anim ang paa ng gagamba."),
    "quiz.exam.q4": ("4. The sun rises in the west.", "4. たいようは にしから のぼる。", "4. Matahari terbit di barat.",
                     "4. Sa kanluran sumisikat ang araw."),
    "quiz.exam.q5": ("5. Cats can see well in the dark.", "5. ネコは くらい ところでも よく 見える。",
                     "5. Kucing bisa melihat jelas dalam gelap.", "5. Malinaw makakita ang pusa sa dilim."),
    # The homework.
    "quiz.homework.title": ("Homework: what animal is it?", "しゅくだい：これは なんの どうぶつ？", "PR: hewan apa ini?",
                            "Takdang-aralin: anong hayop ito?"),
    "quiz.homework.rules": ("Press the right name under each picture, then OK.", "えの 下の ただしい なまえを おして、OKを おしてね。",
                            "Tekan nama yang benar di bawah tiap gambar, lalu OK.",
                            "Pindutin ang tamang pangalan sa ilalim ng larawan, tapos OK."),
    "play.ok": texts_play.TEXTS["play.ok"],
    # The key hole.
    "quiz.key.title": ("Which key fits the lock?", "どの かぎが あうかな？", "Kunci mana yang cocok?", "Aling susi ang kasya?"),
    "quiz.key.hint": ("Look at the shape of the key hole. You have one try.", "かぎあなの かたちを よく 見てね。チャンスは 1回だけ。",
                      "Lihat bentuk lubang kuncinya. Hanya satu kali coba.", "Tingnan ang hugis ng butas. Isang subok lang."),
    # The general knowledge quiz.
    "quiz.knowledge.title": ("General knowledge quiz", "ものしりクイズ", "Kuis pengetahuan", "Kuis ng kaalaman"),
    "quiz.knowledge.chances": ("Chances:", "のこり：", "Peluang:", "Tsansa:"),
    "quiz.knowledge.q.woof": ("Which animal says woof?", "ワンと なく どうぶつは？", "Hewan apa yang bilang guk guk?",
                              "Anong hayop ang tumatahol?"),
    "quiz.knowledge.q.week": ("How many days are in a week?", "1しゅうかんは なん日？", "Seminggu ada berapa hari?",
                              "Ilang araw ang isang linggo?"),
    "quiz.knowledge.q.grass": ("What colour is grass?", "くさは なにいろ？", "Rumput berwarna apa?", "Anong kulay ng damo?"),
    "quiz.knowledge.q.fruit": ("Which one is a fruit?", "くだものは どれ？", "Mana yang buah?", "Alin ang prutas?"),
    "quiz.knowledge.q.bees": ("What do bees make?", "ミツバチは なにを つくる？", "Lebah membuat apa?", "Ano ang gawa ng bubuyog?"),
    "quiz.knowledge.q.cat_legs": ("How many legs does a cat have?", "ネコの あしは なんぼん？", "Kucing punya berapa kaki?",
                                  "Ilan ang paa ng pusa?"),
}

# The quizzes' answer words, on buttons and on the board.
WORDS = {
    "Cat": ("ネコ", "Kucing", "Pusa"),
    "Dog": ("イヌ", "Anjing", "Aso"),
    "Cow": ("ウシ", "Sapi", "Baka"),
    "Duck": ("アヒル", "Bebek", "Pato"),
    "Owl": ("フクロウ", "Burung hantu", "Kuwago"),
    "Bat": ("コウモリ", "Kelelawar", "Paniki"),
    "Two": ("に", "Dua", "Dalawa"),
    "Four": ("よん", "Empat", "Apat"),
    "Five": ("ご", "Lima", "Lima"),
    "Six": ("ろく", "Enam", "Anim"),
    "Seven": ("なな", "Tujuh", "Pito"),
    "Ten": ("じゅう", "Sepuluh", "Sampu"),
    "Blue": ("あお", "Biru", "Asul"),
    "Green": ("みどり", "Hijau", "Berde"),
    "Red": ("あか", "Merah", "Pula"),
    "Carrot": ("ニンジン", "Wortel", "Karot"),
    "Bread": ("パン", "Roti", "Tinapay"),
    "Apple": ("リンゴ", "Apel", "Mansanas"),
    "Milk": ("ミルク", "Susu", "Gatas"),
    "Honey": ("ハチミツ", "Madu", "Pulot"),
    "Jam": ("ジャム", "Selai", "Jam"),
}
for english, words in WORDS.items():
    TEXTS["quiz.word." + english.lower()] = (english, *words)

# What the boy writes on the board after an answer (the answer itself, a number or a word).
WRITES = ("The boy writes: {}", "男の子の こたえ：{}", "Anak itu menulis: {}", "Isinulat ng bata: {}")
for english in ("6", "7", "8", "9", "Cat", "Dog", "Two", "Four", "Blue", "Green"):
    answer = (english, *WORDS[english]) if english in WORDS else (english,) * 4
    TEXTS["quiz.class.writes." + english.lower()] = tuple(w.format(a) for w, a in zip(WRITES, answer))

# The general knowledge quiz's question numbers.
NUMBER = ("Question {} of 6", "もんだい {} / 6", "Soal {} dari 6", "Tanong {} sa 6")
for n in range(1, 7):
    TEXTS["quiz.knowledge.number." + str(n)] = tuple(w.format(n) for w in NUMBER)

FILES = [
    "prefabs/quiz/arithmetic_quiz.json",
    "prefabs/quiz/classroom_quiz.json",
    "prefabs/quiz/exam.json",
    "prefabs/quiz/homework.json",
    "prefabs/quiz/key_hole.json",
    "prefabs/quiz/knowledge_quiz.json",
    "prefabs/wordsearch/word_search.json",
    "prefabs/scramble/word_scramble.json",
]
