# The settings dialog's controls and display page: id -> (English, Japanese, Indonesian,
# Filipino). Labels of FILES showing an English text of these take its id.
TEXTS = {
    "settings.controls_button": ("Controls", "操作", "Kontrol", "Kontrol"),
    "settings.language_button": ("Language", "言語", "Bahasa", "Wika"),
    "settings.controls": ("Controls and display", "操作と画面", "Kontrol dan tampilan", "Kontrol at display"),
    "settings.press_key": ("Press a key", "キーを押して", "Tekan tombol", "Pumindot ng key"),
    "settings.on": ("On", "オン", "Aktif", "Bukas"),
    "settings.off": ("Off", "オフ", "Mati", "Sarado"),
    "settings.quality_auto": ("Automatic", "自動", "Otomatis", "Awtomatiko"),
    "settings.action.forward": ("Forward", "前へ", "Maju", "Abante"),
    "settings.action.back": ("Backward", "後ろへ", "Mundur", "Atras"),
    "settings.action.left": ("Left", "左へ", "Kiri", "Kaliwa"),
    "settings.action.right": ("Right", "右へ", "Kanan", "Kanan"),
    "settings.action.pause": ("Pause", "一時停止", "Jeda", "I-pause"),
    "settings.reset_keys": ("Reset keys", "キーを元に戻す", "Atur ulang tombol", "I-reset ang mga key"),
    "settings.look": ("Look speed", "視点の速さ", "Kecepatan pandang", "Bilis ng tingin"),
    "settings.invert": ("Invert look", "視点の上下反転", "Balik arah pandang", "Baligtad na tingin"),
    "settings.fullscreen": ("Full screen", "全画面", "Layar penuh", "Buong screen"),
    "settings.text_size": ("Text size", "文字の大きさ", "Ukuran teks", "Laki ng teksto"),
    "settings.quality": ("Graphics", "グラフィック", "Grafis", "Graphics"),
}
FILES = ["prefabs/menu/settings_controls.json"]
