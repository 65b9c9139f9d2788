#!/usr/bin/env python3
"""scripts/check_marked_texts.py on small source trees made in a temporary
folder: marked texts, comments and the words of wording/ pass; an unmarked
text is named with its line."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_marked_texts.py"

MARKED = '''// «Комментарий» and /* «ещё один» */ are no texts.
/* A comment over
   "several lines" with «кириллицей» */
const char* const kLabel = QT_TRANSLATE_NOOP("Box", "Текстовый файл");
void Show() {
  box.setText(tr("Сохранить %1").arg(QStringLiteral("*.txt")));
  const QString a = QCoreApplication::translate("Box", "Первая строка\\n"
                                                       "вторая строка");
  const QString quote = QString(QChar('"')) + tr("кавычка \\" внутри");
  const char* raw = R"(not Cyrillic: "quoted")";
}
'''


class CheckMarkedTextsTest(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = pathlib.Path(root, name)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            run = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines()

    def test_marked_texts_and_comments_pass(self):
        self.assertEqual(self.check({"ui/box.cpp": MARKED, "wording/words.cpp": 'std::string W() { return "слово"; }\n'}),
                         (0, []))

    def test_each_unmarked_text_is_named(self):
        cases = [
            ("a QStringLiteral", 'w.setWindowTitle(QStringLiteral("Проверка расчета"));',
             "ui/box.cpp:13: «Проверка расчета» is not marked"),
            ("a plain literal", 'const char* kText = "Сеть 50 Гц";', "ui/box.cpp:13: «Сеть 50 Гц» is not marked"),
            ("an argument after tr() has closed", 'label.setText(tr("%1 КБ").arg("два"));',
             "ui/box.cpp:13: «два» is not marked"),
            ("inside a call inside tr()", 'tr(Pick("выбор"));', "ui/box.cpp:13: «выбор» is not marked"),
            ("a list of texts", 'table.setLabels({tr("Модель"), "Расчет"});', "ui/box.cpp:13: «Расчет» is not marked"),
        ]
        for why, line, said in cases:
            with self.subTest(why):
                status, lines = self.check({"ui/box.cpp": MARKED + "\n" + line + "\n"})
                self.assertEqual(status, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(said), lines[0])

    def test_a_header_in_a_sub_folder_is_checked_too(self):
        status, lines = self.check({"ui/widgets/list.h": 'inline const char* kEmpty = "Нет вариантов";\n'})
        self.assertEqual((status, [line.split(":")[0] for line in lines]), (1, ["ui/widgets/list.h"]))

    def test_a_context_lupdate_cannot_read_is_named(self):
        status, lines = self.check({"wording/words.cpp": 'constexpr const char* kContext = "W";\n'
                                                         'std::string A() { return translate(kContext, "слово"); }\n'
                                                         'std::string B() { return translate("W", "слово"); }\n'})
        self.assertEqual((status, [line.split(": ")[0] for line in lines]), (1, ["wording/words.cpp:2"]))


if __name__ == "__main__":
    unittest.main()
