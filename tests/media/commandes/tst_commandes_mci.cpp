// Reading command strings, with no device involved, and the texts of the error codes.
#include "media/commandes/commandemci.h"

#include <QSet>
#include <QTest>

// Checks the command language as text only: analyserCommande turns a string into a verb, a name
// and options, or into an error code. The tests also cover how a device type is chosen from a file
// name and how each error code is worded. The parser and extension tests are tables: a _data
// method fills named rows, and the test of the same name runs once for each row. The types
// declared here as metatypes can then be used as columns of those tables.
Q_DECLARE_METATYPE(ErreurMci)
Q_DECLARE_METATYPE(Verbe)
Q_DECLARE_METATYPE(std::optional<TypePeripherique>)

class TestCommandesMci : public QObject
{
    Q_OBJECT

private slots:
    void commandesValides_data();
    void commandesValides();
    void commandesFautives_data();
    void commandesFautives();
    void typeDepuisExtension_data();
    void typeDepuisExtension();
    void chaqueErreurASonTexte();
    void codeInconnuGardeUnTexte();
};

// Each row gives a command, then the seven fields expected from it. Options that the command does
// not use are listed as empty or false, so a row also proves that the parser sets nothing extra.
void TestCommandesMci::commandesValides_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Verbe>("verbe");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<std::optional<TypePeripherique>>("type");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<bool>("attendre");
    QTest::addColumn<bool>("pleinEcran");
    QTest::addColumn<bool>("tous");

    // QtTest checks each value against the type of its column, so an absent type has to be a real
    // empty optional; std::nullopt has a type of its own and would not match.
    const std::optional<TypePeripherique> aucun;
    QTest::newRow("open alias") << "open Paironde1.Wav alias wave" << Verbe::Ouvrir
                                << "Paironde1.Wav" << aucun << "wave" << false << false << false;
    QTest::newRow("open type sequencer")
        << "open air.mid type sequencer alias song" << Verbe::Ouvrir << "air.mid"
        << std::optional(TypePeripherique::Sequenceur) << "song" << false << false << false;
    // Expects exactly the fields of the row above: the order of alias and type does not matter.
    QTest::newRow("keywords in any order")
        << "open air.mid alias song type sequencer" << Verbe::Ouvrir << "air.mid"
        << std::optional(TypePeripherique::Sequenceur) << "song" << false << false << false;
    QTest::newRow("other types") << "open x type waveaudio" << Verbe::Ouvrir << "x"
                                 << std::optional(TypePeripherique::Onde) << "" << false << false
                                 << false;
    QTest::newRow("avivideo") << "open x type AviVideo" << Verbe::Ouvrir << "x"
                              << std::optional(TypePeripherique::Video) << "" << false << false
                              << false;
    // The parser leaves the alias empty and does not copy the file name into it.
    QTest::newRow("open without alias")
        << "open son.wav" << Verbe::Ouvrir << "son.wav" << aucun << "" << false << false << false;
    QTest::newRow("play") << "play wave" << Verbe::Jouer << "wave" << aucun << "" << false << false
                          << false;
    QTest::newRow("play wait") << "play wave wait" << Verbe::Jouer << "wave" << aucun << "" << true
                               << false << false;
    QTest::newRow("play fullscreen") << "play film.avi fullscreen" << Verbe::Jouer << "film.avi"
                                     << aucun << "" << false << true << false;
    QTest::newRow("play fullscreen wait") << "play film.avi fullscreen wait" << Verbe::Jouer
                                          << "film.avi" << aucun << "" << true << true << false;
    QTest::newRow("close") << "close wave" << Verbe::Fermer << "wave" << aucun << "" << false
                           << false << false;
    QTest::newRow("close all") << "close all" << Verbe::Fermer << "all" << aucun << "" << false
                               << false << true;
    // The word all is recognised in any case, but the name keeps the letters as they were typed.
    QTest::newRow("close ALL") << "CLOSE ALL" << Verbe::Fermer << "ALL" << aucun << "" << false
                               << false << true;
    // Quotes turn the keyword into an ordinary name: nom is the same as for close all, but tous
    // stays false.
    QTest::newRow("quoted all is a name")
        << "close \"all\"" << Verbe::Fermer << "all" << aucun << "" << false << false << false;
    QTest::newRow("upper-case verb and keywords")
        << "OPEN Son.WAV ALIAS Wave" << Verbe::Ouvrir << "Son.WAV" << aucun << "Wave" << false
        << false << false;
    QTest::newRow("mixed-case wait")
        << "Play wave WaIt" << Verbe::Jouer << "wave" << aucun << "" << true << false << false;
    // Blanks and tabs in any number separate words just as one blank does, and those at either end
    // are dropped.
    QTest::newRow("extra blanks") << "  open \t son.wav   alias  wave  " << Verbe::Ouvrir
                                  << "son.wav" << aucun << "wave" << false << false << false;
    // The quotes hold the words together and are not part of the name.
    QTest::newRow("quoted name with blanks")
        << "open \"mes sons/la fin.wav\" alias wave" << Verbe::Ouvrir << "mes sons/la fin.wav"
        << aucun << "wave" << false << false << false;
    QTest::newRow("quoted alias") << "open son.wav alias \"mon son\"" << Verbe::Ouvrir << "son.wav"
                                  << aucun << "mon son" << false << false << false;
    QTest::newRow("quoted play target") << "play \"un film.avi\" fullscreen" << Verbe::Jouer
                                        << "un film.avi" << aucun << "" << false << true << false;
    QTest::newRow("quoted keyword-like name") << "open \"wait\" alias w" << Verbe::Ouvrir << "wait"
                                              << aucun << "w" << false << false << false;
    // wait is accepted after open and close as well as after play.
    QTest::newRow("wait taken by open") << "open son.wav alias wave wait" << Verbe::Ouvrir
                                        << "son.wav" << aucun << "wave" << true << false << false;
    QTest::newRow("wait taken by close")
        << "close all wait" << Verbe::Fermer << "all" << aucun << "" << true << false << true;
}

void TestCommandesMci::commandesValides()
{
    QFETCH(QString, texte);
    const CommandeAnalysee analyse = analyserCommande(texte);
    // Checked first, so that a refused command fails here with its error code and not on some
    // field left unset.
    QCOMPARE(analyse.erreur, ErreurMci::Aucune);
    QVERIFY(analyse.valide());
    const CommandeMci &c = analyse.commande;
    QTEST(c.verbe, "verbe");
    QTEST(c.nom, "nom");
    QTEST(c.type, "type");
    QTEST(c.alias, "alias");
    QTEST(c.attendre, "attendre");
    QTEST(c.pleinEcran, "pleinEcran");
    QTEST(c.tous, "tous");
}

void TestCommandesMci::commandesFautives_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<ErreurMci>("erreur");

    QTest::newRow("empty") << "" << ErreurMci::CommandeVide;
    QTest::newRow("blanks only") << "   \t " << ErreurMci::CommandeVide;
    QTest::newRow("unknown verb") << "stop wave" << ErreurMci::VerbeInconnu;
    // The whole first word is taken as the verb; a known verb at its start is not enough.
    QTest::newRow("verb glued to name") << "playwave" << ErreurMci::VerbeInconnu;
    // As with all, a quoted word is no longer a keyword, so it cannot be a verb either.
    QTest::newRow("quoted verb") << "\"play\" wave" << ErreurMci::VerbeInconnu;
    // The open quote takes in everything up to the end, alias included. The error names the quote
    // and not the missing parts.
    QTest::newRow("unclosed quote")
        << "open \"la fin.wav alias wave" << ErreurMci::GuillemetNonFerme;
    QTest::newRow("unclosed quote on alias")
        << "open a.wav alias \"x" << ErreurMci::GuillemetNonFerme;
    QTest::newRow("open without name") << "open" << ErreurMci::NomManquant;
    QTest::newRow("play without name") << "play " << ErreurMci::NomManquant;
    QTest::newRow("close without name") << "close" << ErreurMci::NomManquant;
    // Empty quotes count as no name at all, and an empty alias below is treated in the same way as
    // a missing one.
    QTest::newRow("empty quoted name") << "open \"\" alias wave" << ErreurMci::NomManquant;
    QTest::newRow("alias without value") << "open a.wav alias" << ErreurMci::ValeurManquante;
    QTest::newRow("alias with empty value")
        << "open a.wav alias \"\"" << ErreurMci::ValeurManquante;
    QTest::newRow("type without value") << "open a.mid type" << ErreurMci::ValeurManquante;
    QTest::newRow("unknown keyword on open") << "open a.wav nom wave" << ErreurMci::MotCleInconnu;
    // A keyword that belongs to another verb gives the same error as a word that no verb knows.
    QTest::newRow("fullscreen is for play") << "open a.avi fullscreen" << ErreurMci::MotCleInconnu;
    QTest::newRow("alias is for open") << "play wave alias x" << ErreurMci::MotCleInconnu;
    QTest::newRow("unsupported from") << "play wave from 0" << ErreurMci::MotCleInconnu;
    QTest::newRow("quoted keyword") << "play wave \"wait\"" << ErreurMci::MotCleInconnu;
    QTest::newRow("extra word on close") << "close wave song" << ErreurMci::MotCleInconnu;
    QTest::newRow("alias twice") << "open a.wav alias x alias y" << ErreurMci::MotCleEnDouble;
    QTest::newRow("type twice") << "open a type sequencer type sequencer"
                                << ErreurMci::MotCleEnDouble;
    QTest::newRow("wait twice") << "play wave wait wait" << ErreurMci::MotCleEnDouble;
    // The two words differ only in case and still count as the same keyword given twice.
    QTest::newRow("fullscreen twice")
        << "play f.avi fullscreen FULLSCREEN" << ErreurMci::MotCleEnDouble;
    QTest::newRow("unknown type") << "open a.mid type cdaudio alias song" << ErreurMci::TypeInconnu;
}

void TestCommandesMci::commandesFautives()
{
    QFETCH(QString, texte);
    const CommandeAnalysee analyse = analyserCommande(texte);
    QTEST(analyse.erreur, "erreur");
    // valide() must agree with the error code, since a caller may test either one.
    QVERIFY(!analyse.valide());
}

void TestCommandesMci::typeDepuisExtension_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<std::optional<TypePeripherique>>("type");

    QTest::newRow("wav") << "Paironde1.Wav" << std::optional(TypePeripherique::Onde);
    QTest::newRow("WAV in a folder") << "sons/FIN.WAV" << std::optional(TypePeripherique::Onde);
    QTest::newRow("mid") << "air.mid" << std::optional(TypePeripherique::Sequenceur);
    QTest::newRow("midi") << "air.MIDI" << std::optional(TypePeripherique::Sequenceur);
    QTest::newRow("rmi") << "air.rmi" << std::optional(TypePeripherique::Sequenceur);
    QTest::newRow("avi") << "Film.Avi" << std::optional(TypePeripherique::Video);
    // An unknown extension gives an empty result here; it becomes an error only when a command
    // tries to open the file.
    QTest::newRow("text") << "notes.txt" << std::optional<TypePeripherique>();
    QTest::newRow("no extension") << "wave" << std::optional<TypePeripherique>();
    // Only the last part of the path counts. The dot belongs to the folder, and fichier has no
    // extension.
    QTest::newRow("dotted folder") << "sons.wav/fichier" << std::optional<TypePeripherique>();
}

void TestCommandesMci::typeDepuisExtension()
{
    QFETCH(QString, fichier);
    // The leading :: is needed: inside the class, the test method of the same name hides the
    // function under test.
    QTEST(::typeDepuisExtension(fichier), "type");
}

void TestCommandesMci::chaqueErreurASonTexte()
{
    QSet<QString> vus;
    // Walks the codes as plain numbers, which relies on the errors being numbered from 1 without
    // gaps and on PasUnFichierOrdinaire being the last. An error added after it would not be
    // covered until this bound moves.
    for (quint32 code = 1; code <= quint32(ErreurMci::PasUnFichierOrdinaire); ++code) {
        const QString texte = texteErreurMci(code);
        QVERIFY2(!texte.isEmpty(), qPrintable(QString::number(code)));
        // Two codes with the same wording would leave the reader unable to tell the failures
        // apart.
        QVERIFY2(!vus.contains(texte), qPrintable(texte));
        vus.insert(texte);
    }
    // Zero means success, so its text must not be that of an error.
    QVERIFY(!vus.contains(texteErreurMci(0)));
}

void TestCommandesMci::codeInconnuGardeUnTexte()
{
    // Beyond 16 bits too: the code is named in the text, so two unknown codes never read alike.
    const QString texte = texteErreurMci(0x12345);
    // 0x12345 is 65536 + 9029 = 74565. Cut down to 16 bits it would read 9029, and this check
    // would fail.
    QVERIFY(texte.contains(QStringLiteral("74565")));
    QVERIFY(texte != texteErreurMci(999));
    // Starts at 0, unlike the loop above, so that an unknown code cannot read like success either.
    for (quint32 code = 0; code <= quint32(ErreurMci::PasUnFichierOrdinaire); ++code)
        QVERIFY(texte != texteErreurMci(code));
}

QTEST_GUILESS_MAIN(TestCommandesMci)
#include "tst_commandes_mci.moc"
