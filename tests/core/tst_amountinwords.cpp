/*
 * Checks how amounts and numbers are spelled out in words, down to the exact spacing. Each case
 * also checks that nothing was shown to the user. Data-driven rows cover the hundreds, groups,
 * paisa, rounding, negatives and the largest values. Values too large to spell must throw
 * std::out_of_range carrying the refusal text. A new RecordingPrompts is installed before every
 * test function, so each check of prompts->shown sees only that function's prompts.
 */
#include "core/AmountInWords.h"
#include "platform/Prompts.h"

#include <QtTest>
#include <stdexcept>

class TestAmountInWords : public QObject {
    Q_OBJECT

    RecordingPrompts *prompts = nullptr;

private slots:
    // QtTest calls init before every test function and every data row, so the recorder starts
    // empty each time.
    void init()
    {
        auto p = std::make_unique<RecordingPrompts>();
        prompts = p.get();
        Prompts::install(std::move(p));
    }

    void amountInWords_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");
        QTest::newRow("rupees and paisa")
            << 1234.50 << "one thousand two hundred and thirty-four and Paisa fifty Only. ";
        QTest::newRow("hundred alone") << 100.0 << "one hundred Only. ";
        QTest::newRow("hundred and") << 121.0 << "one hundred and twenty-one Only. ";
        QTest::newRow("empty thousands group") << 1000005.0 << "one million five Only. ";
        // Zero rupees spell as nothing, so only the fixed tail " Only. " remains, with its leading
        // space.
        QTest::newRow("zero") << 0.0 << " Only. ";
        QTest::newRow("paisa only") << 0.50 << " and Paisa fifty Only. ";
        QTest::newRow("no and between groups") << 1020.0 << "one thousand twenty Only. ";
        QTest::newRow("teen after hundred") << 110.0 << "one hundred and ten Only. ";
        QTest::newRow("tens and unit") << 45.0 << "forty-five Only. ";
        QTest::newRow("tens alone") << 40.0 << "forty Only. ";
        QTest::newRow("two million") << 2000000.0 << "two million Only. ";
        QTest::newRow("five paisa") << 20.05 << "twenty and Paisa five Only. ";
        // 20.049 is rounded to two decimals before the paisa are spelled, so it reads as 20.05.
        QTest::newRow("rounded by the mask") << 20.049 << "twenty and Paisa five Only. ";
        // Half a paisa rounds up: 20.055 gives six paisa, not five.
        QTest::newRow("half paisa rounds up") << 20.055 << "twenty and Paisa six Only. ";
        QTest::newRow("negative") << -1234.50
                                  << "minus one thousand two hundred and thirty-four and Paisa fifty Only. ";
        // The double space comes from "minus " followed by the empty words for zero rupees, then "
        // and Paisa".
        QTest::newRow("negative paisa only") << -0.50 << "minus  and Paisa fifty Only. ";
        QTest::newRow("quadrillions in plain digits") << 2000000000000000.0 << "two quadrillion Only. ";
        QTest::newRow("all groups") << 123456789012345.0
                                    << "one hundred and twenty-three trillion four hundred and fifty-six billion seven "
                                       "hundred and eighty-nine million twelve thousand three hundred and forty-five "
                                       "Only. ";
    }
    void amountInWords()
    {
        QFETCH(double, amount);
        QFETCH(QString, words);
        QCOMPARE(AmountInWords(amount), words);
        QVERIFY(prompts->shown.empty());
    }

    void numberToWordsFractions_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("words");
        QTest::newRow("decimal digits") << 12.05 << "twelve decimal zero five";
        QTest::newRow("trailing zeros dropped") << 3.5 << "three decimal five";
        QTest::newRow("negative fraction") << -0.25 << "minus  decimal two five";
        // 0.00001 is spelled digit by digit from its plain decimal form, not from an exponent
        // notation.
        QTest::newRow("small fraction in plain digits") << 0.00001 << " decimal zero zero zero zero one";
    }
    void numberToWordsFractions()
    {
        QFETCH(double, x);
        QFETCH(QString, words);
        QCOMPARE(NumberToWords(x), words);
    }

    void decimalDigitsToWords()
    {
        // An empty digit string and an all-zero one both give an empty string, so a whole number
        // gets no " decimal" part.
        QCOMPARE(DecimalDigitsToWords(""), QString());
        QCOMPARE(DecimalDigitsToWords("000"), QString());
        QCOMPARE(DecimalDigitsToWords("1020"), QString(" decimal one zero two"));
        // only the first 17 digits are read
        QCOMPARE(DecimalDigitsToWords("000000000000000019"),
                 QString(" decimal zero zero zero zero zero zero zero "
                         "zero zero zero zero zero zero zero zero zero one"));
    }

    void hundredsToWords()
    {
        // The second argument picks the scale word. The rows show 0 giving none, 1 giving thousand
        // and 5 giving quadrillion. A group of 0 gives nothing, not even its scale word.
        QCOMPARE(HundredsToWords(0, 1), QString());
        QCOMPARE(HundredsToWords(300, 1), QString("three hundred thousand "));
        QCOMPARE(HundredsToWords(999, 5), QString("nine hundred and ninety-nine quadrillion "));
        QCOMPARE(HundredsToWords(19, 0), QString("nineteen "));
    }

    void tooLargeIsRefused_data()
    {
        QTest::addColumn<double>("x");
        QTest::newRow("above the limit") << 2e18;
        // 1e18 is refused as well, because no scale word exists above quadrillion.
        QTest::newRow("the limit has no scale word") << 1e18;
        QTest::newRow("far below zero") << -5e20;
        QTest::newRow("infinite") << qInf();
    }
    // Refused with the text the bill shows; the routine itself shows nothing.
    void tooLargeIsRefused()
    {
        QFETCH(double, x);
        // If nothing is thrown, refusal stays empty and the comparison below fails.
        QString refusal;
        try {
            NumberToWords(x);
        } catch (const std::out_of_range &e) {
            refusal = QString::fromUtf8(e.what());
        }
        QCOMPARE(refusal, QString("Sorry this is too large ! larger than the budget of the whole world !!"));
        QVERIFY(prompts->shown.empty());
    }

    void largestSpelledNumber()
    {
        // 999999999999999e3 is 999,999,999,999,999,000, the largest value the test spells. Its
        // last group is zero, so the words end at "thousand".
        QCOMPARE(NumberToWords(999999999999999e3),
                 QString("nine hundred and ninety-nine quadrillion nine hundred and ninety-nine trillion nine hundred "
                         "and ninety-nine billion nine hundred and ninety-nine million nine hundred and ninety-nine "
                         "thousand"));
        QVERIFY(prompts->shown.empty());
    }
};

// Builds a main function without a GUI application that runs every private slot in turn.
QTEST_GUILESS_MAIN(TestAmountInWords)
#include "tst_amountinwords.moc"
