#!/usr/bin/python3
"""The catalogue's reading of C++ source: the literals lex() finds, the braces
matching() pairs and the tables messages_of() keys, on small pieces of source;
the word numbers word_ranges() reads. Run: python3 po/catalogue_test.py"""

import importlib.util
import os
import tempfile
import unittest

_spec = importlib.util.spec_from_file_location(
    "catalogue", os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalogue.py"))
catalogue = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(catalogue)


def texts(source):
    return [value for value, _, _ in catalogue.lex(source)]


class Lex(unittest.TestCase):
    def test_the_literals_of_a_source(self):
        # source, the literals it holds
        cases = [
            # digit separators, one and two in a file: no character literals
            ("int a = 32'767;", []),
            ('int a = 32\'767; const char* t = "tekst";', ["tekst"]),
            ('x = 1\'000; f("een"); g("twee"); y = 2\'000; h("drie");', ["een", "twee", "drie"]),
            ('a = 0xFF\'FF; b = 0b1010\'1010; c = 1\'000.5e+3; d = .5; e = 0x1p-3; "na"', ["na"]),
            ('std::array<int, 1\'024> t; "x\'y"', ["x'y"]),
            # character literals, also of a quote and with a prefix
            ("c = 'a'; d = '\\''; e = '\"'; \"echt\"", ["echt"]),
            ("c = u8'x'; d = L'\\\\'; e = U'\\x41'; \"echt\"", ["echt"]),
            # a digit inside a name starts no number
            ("int x2 = u8'a'; \"s\"", ["s"]),
            # adjacent literals joined, across a line; comments skipped
            ('"een " "twee"\n  "drie" // it\'s "niet"\n/* don\'t "ook niet" */ "vier"',
             ["een tweedrie", "vier"]),
            ('R"(rauw \'x\' "y")" 3\'000 "daarna"', ["rauw 'x' \"y\"", "daarna"]),
            # a lone quote at the end of a line or of the file
            ("#define Q '\n\"na\"", ["na"]),
            ("x = 'a", []),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(texts(source), expected)

    def test_lines_and_offsets_after_separators(self):
        source = 'int a = 1\'000;\nint b = 2\'000;\nauto t = "hier";\n'
        self.assertEqual(catalogue.lex(source), [("hier", 3, source.index('"hier"'))])


class Matching(unittest.TestCase):
    def test_the_closing_brace(self):
        # source (the brace at offset 0), what follows the closing brace
        cases = [
            ("{ 1'000, 2'0'0, \"}\" } rest", " rest"),
            ("{ '}', '{', '\\'', \"{\" } rest", " rest"),
            ("{ {1'5}, {2'5} } rest", " rest"),
            ("{ // }\n 3'3 } rest", " rest"),
        ]
        for source, rest in cases:
            with self.subTest(source=source):
                self.assertEqual(source[catalogue.matching(source, 0):], rest)


class Tables(unittest.TestCase):
    def test_a_table_sized_by_hand_or_by_its_rows(self):
        # The same tables of lines and of remarks, in any form, give the same keys.
        by_hand = ('constexpr std::array<std::string_view, 2> kNight = {\n    "Een",\n    "Twee",\n};\n'
                   'constexpr std::array<Remark, 2> kRemarks = {\n    Remark{"Eerste"},\n'
                   '    Remark{"Tweede", "regel"},\n};\n')
        by_rows = ('constexpr auto kNight = std::to_array<std::string_view>({\n    "Een",\n    "Twee",\n});\n'
                   'constexpr auto kRemarks = std::to_array<Remark>({\n    Remark{"Eerste"},\n'
                   '    Remark{"Tweede", "regel"},\n});\n')
        declared = by_hand.replace("= {", "= std::to_array<std::string_view>({", 1).replace("};", "});", 1)
        expected = [("endOfDay.kNight", "Een\nTwee"), ("endOfDay.remarks.1", "Eerste"),
                    ("endOfDay.remarks.2", "Tweede\nregel")]
        for source in (by_hand, by_rows, declared):
            with self.subTest(source=source):
                found = catalogue.messages_of("island/EndOfDay.cpp", source)
                self.assertEqual(sorted((key, dutch) for key, dutch, _ in found), expected)


class WordRanges(unittest.TestCase):
    def test_the_ranges_follow_the_vocabulary(self):
        # A vocabulary of one more command word than the game's.
        header = ("inline constexpr int kWords = 107;\ninline constexpr int kCommandWords = 30;\n"
                  "inline constexpr int kFirstItemWord = 31, kLastItemWord = 58;\n")
        with tempfile.TemporaryDirectory() as root:
            os.mkdir(os.path.join(root, "state"))
            with open(os.path.join(root, "state", "Vocabulary.h"), "w", encoding="utf-8") as f:
                f.write(header)
            commands, objects = catalogue.word_ranges(root)
        self.assertEqual((commands[0], commands[-1]), (1, 30))
        self.assertEqual((objects[0], objects[-1], len(objects)), (107, 31, 77))


if __name__ == "__main__":
    unittest.main()
