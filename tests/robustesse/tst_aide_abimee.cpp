// A spoilt or hostile help file: F1 and the help menu say so in one box, or show what can be read
// without touching any file but the help's own pictures, and the game plays on.
#include "doubles/game/banc.h"
#include "fichiersabimes.h"
#include "game/aide/pesee.h"
#include "socle/fichiers.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <sys/stat.h>

namespace {

const QString Aide = QStringLiteral("Paironde.hlp");

QWidget *fenetreAideVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<FenetreAide *>(w) && w->isVisible())
            return w;
    return nullptr;
}

// Writes down every file the help window reads, and which of them it had no business opening:
// anything that is not a regular file inside the folder, links followed.
class LecteurEspion : public LecteurFichiers
{
public:
    explicit LecteurEspion(const QString &dossier) : m_dossier(QDir(dossier).canonicalPath() + u'/')
    {
    }
    std::optional<QByteArray> lire(const QString &chemin, qint64 max) override
    {
        const QFileInfo info(chemin);
        const QString reel = info.canonicalFilePath();
        if (!info.isFile() || !reel.startsWith(m_dossier)) {
            fautes.append(chemin);
            return std::nullopt;
        }
        lus.insert(reel.mid(m_dossier.size()));
        return m_vrai.lire(chemin, max);
    }
    QSet<QString> lus;
    QStringList fautes;

private:
    QString m_dossier;
    LecteurFichiersSysteme m_vrai;
};

// Writes down what the help window answers the document for each resource: an answer that is not a
// picture would make Qt open the path itself, so it is noted and replaced here.
class FenetreAideEspionne : public FenetreAide
{
public:
    using FenetreAide::FenetreAide;
    QStringList pasImages;

protected:
    QVariant loadResource(int type, const QUrl &nom) override
    {
        const QVariant r = FenetreAide::loadResource(type, nom);
        if (r.userType() != QMetaType::QImage || r.value<QImage>().isNull()) {
            pasImages.append(nom.toString());
            QImage vide(1, 1, QImage::Format_ARGB32);
            vide.fill(0);
            return vide;
        }
        return r;
    }
};

// How many of the laid-out document's pictures show one, counted in the document itself: Qt 6.8
// resolves "image.png" and "file:image.png" to one resource, Qt 6.4 to two.
int imagesMontrees(QTextDocument &document)
{
    int montrees = 0;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QVariant r = document.resource(
                QTextDocument::ImageResource, QUrl(fragment.charFormat().toImageFormat().name()));
            if (r.userType() == QMetaType::QImage && r.value<QImage>().size() != QSize(1, 1))
                montrees += fragment.length();
        }
    return montrees;
}

QString repete(const QString &motif, int fois)
{
    return motif.repeated(fois);
}

// A PNG of `largeur` by `hauteur`, base64.
QByteArray png(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

// Beside the help file: a picture of its own, links to it, to a pipe and to a device, a pipe, a
// folder, and pictures too big to read or to decode.
bool garnir(DossierAbime &dossier)
{
    QFile image(dossier.chemin(QStringLiteral("image.png")));
    return image.open(QIODevice::WriteOnly) && image.write(png(40, 30)) > 0 && (image.close(), true)
        && QFile::link(QStringLiteral("image.png"), dossier.chemin(QStringLiteral("lien.png")))
        && dossier.abimer(QStringLiteral("tube.png"), Degat::Tube)
        && QFile::link(QStringLiteral("tube.png"), dossier.chemin(QStringLiteral("lientube.png")))
        && dossier.abimer(QStringLiteral("zero.png"), Degat::Peripherique)
        && dossier.abimer(QStringLiteral("dossier.png"), Degat::Dossier)
        && dossier.abimer(QStringLiteral("geant.png"), Degat::PngGeant)
        && dossier.abimer(QStringLiteral("gros.png"), Degat::TresGrand);
}

// Presses F1, then the menu entry that sends one: each request gets the box, or the window.
void demanderAide(Banc &b, bool page, int boitesAvant = 0)
{
    for (int demande = 1; demande <= 2; ++demande) {
        if (demande == 1)
            QTest::keyClick(b.jeu.get(), Qt::Key_F1);
        else
            b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
        QTest::qWait(1);
        if (!page) {
            QVERIFY(!fenetreAideVisible());
            QCOMPARE(b.boite.boites.size(), boitesAvant + demande);
            QCOMPARE(b.boite.boites.last().style, int(BoiteMessage::Information));
            // Named as it was looked for: by its full name when the data folder was not entered.
            QCOMPARE(b.boite.boites.last().texte,
                     QStringLiteral("Le fichier d'aide « %1 » est introuvable ou illisible.\n"
                                    "Le jeu continue sans son aide.")
                         .arg(fichiers::chemin(QStringLiteral("Paironde.hlp"))));
        } else {
            QVERIFY(fenetreAideVisible());
            QCOMPARE(b.boite.boites.size(), boitesAvant);
        }
    }
}

void jouerUnePaire(Banc &b)
{
    const int a = b.jeu->partie().CarteRetournee() == 0 ? 1 : 0;
    b.cliquer(a);
    b.cliquer(b.partenaire(a));
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(1));
}

} // namespace

// What the player must get: a box saying the help is unreadable, or the help window.
enum class Attendu { Boite, Page };
Q_DECLARE_METATYPE(Attendu)

class TestAideAbimee : public QObject
{
    Q_OBJECT
private slots:
    void aideAbimee_data();
    void aideAbimee();
    void aideHostile_data();
    void aideHostile();
};

void TestAideAbimee::aideAbimee_data()
{
    QTest::addColumn<Degat>("degat");
    QTest::addColumn<Attendu>("attendu");
    // Latin-1 text has no NUL byte: only its decoding tells it from UTF-8.
    for (Degat d : {Degat::Manquant, Degat::Vide, Degat::TresGrand, Degat::Binaire, Degat::Latin1,
                    Degat::PngGeant, Degat::Dossier, Degat::Peripherique, Degat::Tube})
        QTest::addRow("%s", qPrintable(nomDegat(d))) << d << Attendu::Boite;
    // Plain text is no page, but it reads as help.
    QTest::addRow("%s", qPrintable(nomDegat(Degat::Texte))) << Degat::Texte << Attendu::Page;
    QTest::addRow("%s", qPrintable(nomDegat(Degat::Tronque))) << Degat::Tronque << Attendu::Page;
}

void TestAideAbimee::aideAbimee()
{
    QFETCH(Degat, degat);
    QFETCH(Attendu, attendu);
    DossierAbime dossier;
    QVERIFY(dossier.abimer(Aide, degat));
    Banc b(dossier.chemin());
    QCOMPARE(b.boite.boites.size(), 0);

    demanderAide(b, attendu == Attendu::Page);
    if (!QTest::currentTestFailed())
        jouerUnePaire(b);
}

void TestAideAbimee::aideHostile_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Attendu>("attendu");
    // The files read besides the help file, and how many of the document's pictures show one.
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<int>("montrees");

    QFile livree(QStringLiteral(DOSSIER_DONNEES "/Paironde.hlp"));
    QVERIFY(livree.open(QIODevice::ReadOnly));
    QTest::newRow("the shipped help")
        << QString::fromUtf8(livree.readAll()) << Attendu::Page << QStringList() << 0;

    QTest::newRow("its own picture, by three names")
        << "<p>Une carte : <img src=\"image.png\"> <img src=\"./lien.png\"> "
           "<img src=\"file:image.png\"></p>"
        << Attendu::Page << QStringList{"image.png"} << 3;
    QTest::newRow("device picture")
        << "<p>" + repete("<img src=\"file:///dev/zero\" width=\"5000\" height=\"5000\">", 10)
            + "<img src=\"/dev/zero\"><img src=\"zero.png\"></p>"
        << Attendu::Page << QStringList() << 0;
    QTest::newRow("pipe picture")
        << "<p><img src=\"tube.png\"><img src=\"%DOSSIER%/tube.png\"><img src=\"lientube.png\"></p>"
        << Attendu::Page << QStringList() << 0;
    QTest::newRow("folder picture")
        << "<p><img src=\"dossier.png\"><img src=\"%DOSSIER%\"><img src=\".\"></p>" << Attendu::Page
        << QStringList() << 0;
    QTest::newRow("picture outside the folder")
        << "<p><img src=\"%DONNEES%/Rouge@2x.png\"><img src=\"%DEHORS%/Rouge@2x.png\">"
           "<img src=\"file://%DONNEES%/Bleu@2x.png\"><img src=\"Rouge@2x.png\"></p>"
        << Attendu::Page << QStringList() << 0;
    QTest::newRow("huge declared size")
        << "<p><img src=\"geant.png\"></p>" << Attendu::Page << QStringList{"geant.png"} << 0;
    QTest::newRow("picture over the size cap")
        << "<p><img src=\"gros.png\"></p>" << Attendu::Page << QStringList() << 0;
    QTest::newRow("style sheet naming a device")
        << "<html><head><link rel=\"stylesheet\" href=\"/dev/zero\">"
           "<link rel=\"stylesheet\" href=\"tube.png\"><link rel=\"stylesheet\" href=\"image.png\">"
           "<style>@import url(/dev/zero); @import \"tube.png\";</style></head>"
           "<body background=\"zero.png\"><p style=\"background-image: url(tube.png)\">Aide</p>"
           "<table background=\"/dev/zero\"><tr><td background=\"lientube.png\">x</td></tr></table>"
           "</body></html>"
        << Attendu::Page << QStringList() << 0;
    QTest::newRow("other addresses")
        << "<p><img src=\"data:image/png;base64," + QString::fromLatin1(png(3000, 3000).toBase64())
            + "\"><img src=\"http://example.com/image.png\"><img src=\"qrc:/image.png\">"
              "<img src=\"file://ailleurs/image.png\"></p>"
        << Attendu::Page << QStringList() << 0;
    // Matching these selectors against this tree would take Qt minutes.
    QTest::newRow("heavy style sheet")
        << "<style>" + repete("x " + repete("div ", 31) + "{ color: red }\n", 200) + "</style>"
            + repete(repete("<div>a", 55) + repete("</div>", 55), 40)
        << Attendu::Page << QStringList() << 0;

    QTest::newRow("deep nesting") << repete("<ul><li>x", 5000) + repete("</li></ul>", 5000)
                                  << Attendu::Boite << QStringList() << 0;
    // The tree as deep as allowed, html and body included, then one more.
    QTest::newRow("deepest allowed") << "<html><body>" + repete("<div>x", pesee::ProfondeurMax - 2)
                                     << Attendu::Page << QStringList() << 0;
    QTest::newRow("one deeper") << "<html><body>" + repete("<div>x", pesee::ProfondeurMax - 1)
                                << Attendu::Boite << QStringList() << 0;
    QTest::newRow("nesting through quotes and names")
        << repete("<ul title=\"</ul>\"><li title='</li>'><B>x", 30) << Attendu::Boite
        << QStringList() << 0;
    QTest::newRow("tables in tables")
        << repete("<table><tr><td>", 20) + "x" + repete("</td></tr></table>", 20) << Attendu::Boite
        << QStringList() << 0;
    // Each lone cell gets a table of its own, inside the one before.
    QTest::newRow("cells with no table")
        << repete("<td>x</tr>", 20) << Attendu::Boite << QStringList() << 0;
    // Qt's importer leaves each table closed outside a cell open around what follows.
    QTest::newRow("tables left open") << "<table><tr><caption><dl>" + repete("<dd><td>x", 20)
                                      << Attendu::Boite << QStringList() << 0;
    QTest::newRow("long list") << "<ul>" + repete("<li>Une ligne de liste</li>\n", 10000) + "</ul>"
                               << Attendu::Boite << QStringList() << 0;
    QTest::newRow("wide table") << "<table><tr><td colspan=\"9999\">a</td></tr>"
            + repete("<tr><td>b</td></tr>", 10) + "</table>"
                                << Attendu::Boite << QStringList() << 0;
    // Each number under its own cap, 10,000 places in all: a table weighs rows times columns.
    QTest::newRow("10 rows, a cell spanning 1000 columns")
        << "<table><tr><td colspan=\"1000\">a</td></tr>" + repete("<tr><td>b</td></tr>", 9)
            + "</table>"
        << Attendu::Boite << QStringList() << 0;
    QTest::newRow("10 rows, a cell spanning 100 columns")
        << "<table><tr><td colspan=\"100\">a</td></tr>" + repete("<tr><td>b</td></tr>", 9)
            + "</table>"
        << Attendu::Page << QStringList() << 0;
    QTest::newRow("huge spacing") << "<table cellspacing=\"1000000000\"><tr><td>a</td></tr></table>"
                                  << Attendu::Boite << QStringList() << 0;
    QTest::newRow("huge padding in a style")
        << "<table><tr><td style=\"font-size: 9999px; padding: 9999em\">a</td></tr></table>"
        << Attendu::Boite << QStringList() << 0;
    QTest::newRow("number spelt in entities")
        << "<table "
           "cellpadding=\"&#57;&#57;&#57;&#57;&#57;&#57;&#57;&#57;&#57;\"><tr><td>a</td></tr>"
           "</table>"
        << Attendu::Boite << QStringList() << 0;
    // Qt reads only the fragment between the markers, and so does the weighing.
    QTest::newRow("marked fragment") << repete("<ul><li>x", 5000)
            + "<!--StartFragment--><p>Aide</p><!--EndFragment-->" + repete("<ul><li>x", 5000)
                                     << Attendu::Page << QStringList() << 0;
    QTest::newRow("long word") << "<p>" + repete("m", 200000) + "</p>" << Attendu::Boite
                               << QStringList() << 0;
    QTest::newRow("longest word") << "<p>" + repete("m", pesee::MotMax) + "</p>" << Attendu::Page
                                  << QStringList() << 0;
    QTest::newRow("longest word and a letter")
        << "<p>" + repete("m", pesee::MotMax + 1) + "</p>" << Attendu::Boite << QStringList() << 0;
    QTest::newRow("longest word of plain text")
        << "Un mot : " + repete("m", pesee::MotMax) << Attendu::Page << QStringList() << 0;
    QTest::newRow("longest word of plain text and a letter")
        << "Un mot : " + repete("m", pesee::MotMax + 1) << Attendu::Boite << QStringList() << 0;
    QTest::newRow("long paragraph")
        << "<p>" + repete("mot ", 470000) + "</p>" << Attendu::Boite << QStringList() << 0;
    QTest::newRow("long line of plain text")
        << repete("du texte ", 20000) << Attendu::Boite << QStringList() << 0;

    QTest::newRow("wide flat document under the cap") << "<html><body><h1>Aide</h1>\n"
            + repete("<p>"
                         + repete("Le jeu de paires se joue seul contre la montre, carte "
                                  "après carte : retrouvez les vingt paires en vous "
                                  "souvenant des images déjà vues.\n",
                                  5)
                         + "</p>\n",
                     2500)
            + "</body></html>" << Attendu::Page << QStringList()
                                                      << 0;
    QTest::newRow("sloppy flat document")
        << "<h2>Sans fin de balises</h2>" + repete("<p>Un paragraphe jamais fermé.\n", 900) + "<ul>"
            + repete("<li>Une ligne jamais fermée\n", 900) + "</ul>" + "<table>"
            + repete("<tr><td>a<td>b", 100) + "</table>"
        << Attendu::Page << QStringList() << 0;
    QTest::newRow("plain text under the cap")
        << repete("Une ligne de texte brut, comme en écrit un éditeur de texte ordinaire.\n", 26000)
        << Attendu::Page << QStringList() << 0;
}

void TestAideAbimee::aideHostile()
{
    QFETCH(QString, texte);
    QFETCH(Attendu, attendu);
    QFETCH(QStringList, images);
    QFETCH(int, montrees);
    DossierAbime dossier;
    QVERIFY(garnir(dossier));
    texte.replace(QStringLiteral("%DOSSIER%"), dossier.chemin())
        .replace(QStringLiteral("%DONNEES%"), QStringLiteral(DOSSIER_DONNEES))
        .replace(QStringLiteral("%DEHORS%"),
                 QDir(dossier.chemin()).relativeFilePath(QStringLiteral(DOSSIER_DONNEES)));
    {
        QFile aide(dossier.chemin(Aide));
        QVERIFY(aide.remove());
        QVERIFY(aide.open(QIODevice::WriteOnly));
        QVERIFY(aide.write(texte.toUtf8()) > 0);
        QVERIFY(aide.size() <= FenetreAide::TailleMax);
    }

    // Through the recording seam, the whole document laid out and drawn.
    {
        LecteurEspion lecteur(dossier.chemin());
        FenetreAideEspionne fenetre(lecteur);
        QCOMPARE(fenetre.charger(dossier.chemin(Aide)), attendu == Attendu::Page);
        if (attendu == Attendu::Page) {
            fenetre.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
            fenetre.document()->pageCount();
            fenetre.grab();
        }
        QVERIFY2(lecteur.fautes.isEmpty(), qPrintable(lecteur.fautes.join(u' ')));
        QVERIFY2(fenetre.pasImages.isEmpty(), qPrintable(fenetre.pasImages.join(u' ')));
        QCOMPARE(lecteur.lus, QSet<QString>(images.begin(), images.end()) << Aide);
        QCOMPARE(imagesMontrees(*fenetre.document()), montrees);
    }

    // And as the player gets it, with the real files.
    Banc b(dossier.chemin());
    demanderAide(b, attendu == Attendu::Page);
    if (QTest::currentTestFailed())
        return;
    if (FenetreAide *fenetre = b.jeu->fenetreAide()) {
        fenetre->document()->pageCount();
        fenetre->grab();
    }
    jouerUnePaire(b);
}

QTEST_MAIN(TestAideAbimee)
#include "tst_aide_abimee.moc"
