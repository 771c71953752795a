// The About window as the player meets it: its controls, its slide, its opening and closing.
#include "about/aboutbox.h"
#include "socle/twips.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace {

// How long a window may take to become active: seconds, not Qt's default five, under a sanitizer
// on a loaded machine.
constexpr int DelaiActivation = 30000;

// In the order the slide moves them. The index is shared with gauchesDepart, gauchesArrivee and
// the arrays that gauches() returns, so the three lists must stay in step.
constexpr std::array<const char *, 3> lignes{"Label2", "Label3", "Label4"};
// Lefts in twips when the window opens, and where the slide leaves them.
constexpr std::array<int, 3> gauchesDepart{-2500, 4000, -2500};
// Each lies a whole number of 50-twip steps from its start: Label2 goes from -2500 to 150, 2650 /
// 50 = 53 steps; Label3 goes leftwards from 4000 to 100, 3900 / 50 = 78 steps.
constexpr std::array<int, 3> gauchesArrivee{150, 100, 150};
// The lines move one after the other, so their steps add up: 184 frames for the whole slide.
constexpr int pasDuGlissement = 53 + 78 + 53;

const QColor vertPale(192, 255, 192);
const QColor cyanPale(192, 255, 255);

// Finds a descendant of the window by its object name and its type. A missing one aborts the whole
// run through qFatal, so callers use the result without testing it for null.
template<typename Controle = QWidget> Controle *controle(const AboutBox *about, const char *nom)
{
    auto *c = about->findChild<Controle *>(QLatin1String(nom));
    if (!c)
        qFatal("no control %s", nom);
    return c;
}

// Calls back when the watched widget moves.
class FiltreDeplacement : public QObject
{
public:
    explicit FiltreDeplacement(std::function<void()> rappel) : m_rappel(std::move(rappel)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The callback is taken out before it is called, so it runs for the first move only, even
        // if it causes another move itself.
        if (e->type() == QEvent::Move && m_rappel)
            std::exchange(m_rappel, nullptr)();
        // Not filtered out: the widget still gets its move.
        return false;
    }

private:
    std::function<void()> m_rappel;
};

// The timer that drives the slide; it is active exactly while the tests take the slide to be
// running. It can go away with the window, so a test that closes the window keeps it in a
// QPointer.
QTimer *minuterie(const AboutBox *about)
{
    return controle<QTimer>(about, "glissement");
}

// The lines' current lefts in pixels, relative to their parent inside the panel, in the order of
// `lignes`.
std::array<int, 3> gauches(const AboutBox *about)
{
    std::array<int, 3> x{};
    for (std::size_t i = 0; i < lignes.size(); ++i)
        x[i] = controle(about, lignes[i])->x();
    return x;
}

// Twips to pixels, entry by entry, with the rounding of the layout: the starts -2500, 4000, -2500
// become -167, 267, -167 and the ends 150, 100, 150 become 10, 7, 10.
std::array<int, 3> enPixels(const std::array<int, 3> &t)
{
    return {twips::enPixels(t[0]), twips::enPixels(t[1]), twips::enPixels(t[2])};
}

// Closed windows that still wait for their deletion are listed too, so an empty list means they
// are really destroyed and not merely hidden.
QList<AboutBox *> aboutOuvertes()
{
    QList<AboutBox *> ouvertes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *a = qobject_cast<AboutBox *>(w))
            ouvertes << a;
    return ouvertes;
}

// Counts how often the three labels move, one step being one move.
class CompteurPas : public QObject
{
public:
    // Counting begins here: to see the whole slide, the counter has to be set up before the window
    // becomes active.
    explicit CompteurPas(const AboutBox *about)
    {
        for (const char *nom : lignes)
            controle(about, nom)->installEventFilter(this);
    }
    int pas = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // One step is 50 twips, 3.33 pixels, so the rounded position changes by 3 or 4 pixels each
        // time and no step goes without a move event.
        if (e->type() == QEvent::Move)
            ++pas;
        return false;
    }
};

// The name is relative, so the file lands in the current folder. A failing QVERIFY marks the test
// as failed but returns from this helper only, not from its caller.
void ecrireImage(const QString &nom, QSize taille, QColor couleur, const char *format)
{
    QImage image(taille, QImage::Format_ARGB32);
    image.fill(couleur);
    QVERIFY(image.save(nom, format));
}

} // namespace

// QTest calls init and cleanup around every test function and every data row, so each one gets a
// fresh folder with its own four pictures as current folder, and starts with no About window left
// from the one before.
class TestAboutBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fenetre();
    void legendes_data();
    void legendes();
    void places_data();
    void places();
    void polices_data();
    void polices();
    void couleursEtBordures();
    void images();
    void imagesIlisibles_data();
    void imagesIlisibles();

    void departs();
    void unPasParImage();
    void panneauQuiCoupe();

    void deuxiemeOuverture();
    void reouvertureRejoueTout();
    void ouvertureJusteApresFermeture();
    void focusSurPicture2EtRetour();
    void focusAilleursPendantLeGlissement();

    void fermeture_data();
    void fermeture();
    void fermetureEnPleinGlissement_data();
    void fermetureEnPleinGlissement();
    void fenetrePrincipaleUtilisable();

    void capture();

private:
    // Opens the window and waits until it holds the focus, its slide started.
    AboutBox *ouvrir();
    // Plays the rest of the slide at one frame a millisecond, waiting for its end.
    void finirGlissement(AboutBox *about);
    // Changes the current folder of the whole process, which is where the pictures are looked for;
    // cleanup puts the old one back.
    void allerDans(const QString &dossier);

    // Optional so that it can be built anew for each row by emplace() and deleted from the disk by
    // reset().
    std::optional<QTemporaryDir> m_dossier;
    QString m_ancien;
    // The About window as the main window holds it.
    QPointer<AboutBox> m_ouverte;
};

// The old folder has to be noted before the change. Each picture has a colour of its own, so that
// images() can tell which file ended up in which control.
void TestAboutBox::init()
{
    m_ancien = QDir::currentPath();
    m_dossier.emplace();
    QVERIFY(m_dossier->isValid());
    allerDans(m_dossier->path());
    // Picture2 is 1725 x 2235 twips, 115 x 149 pixels; less a border of one pixel on each side,
    // 113 x 147 remain, enough for this picture at its own size.
    ecrireImage(QStringLiteral("Apropos.Bmp"), {113, 146}, Qt::red, "BMP");
    ecrireImage(QStringLiteral("Apropos1.Ico"), {32, 32}, Qt::green, "ICO");
    ecrireImage(QStringLiteral("Apropos2.Ico"), {32, 32}, Qt::blue, "ICO");
    ecrireImage(QStringLiteral("Paironde.Ico"), {32, 32}, Qt::yellow, "ICO");
}

void TestAboutBox::cleanup()
{
    // close() does not delete at once: the deletion waits for the event loop, so the list stays
    // valid while it is walked.
    for (AboutBox *a : aboutOuvertes())
        a->close();
    // Lets the loop run until the deletions are done. The folder is left only afterwards, and then
    // removed.
    QTRY_VERIFY(aboutOuvertes().isEmpty());
    allerDans(m_ancien);
    m_dossier.reset();
}

void TestAboutBox::allerDans(const QString &dossier)
{
    QVERIFY(QDir::setCurrent(dossier));
}

// Only warns when the activation does not come: QVERIFY contains a bare return, which a function
// returning a pointer cannot hold. The caller gets the window all the same, and its own checks
// fail if the focus mattered.
AboutBox *TestAboutBox::ouvrir()
{
    AboutBox *about = AboutBox::ouvrir(m_ouverte);
    if (!QTest::qWaitForWindowActive(about, DelaiActivation))
        qWarning("the About window did not become active");
    return about;
}

void TestAboutBox::finirGlissement(AboutBox *about)
{
    // QTest's waits sleep between their rounds, longer than a millisecond frame.
    QTimer *m = minuterie(about);
    // On a running timer this restarts the count with the new period; on a stopped one it changes
    // the period without starting it, so calling this after the end of the slide is harmless.
    m->setInterval(1);
    QEventLoop boucle;
    // Slots run in the order they were connected, so this one comes after the step itself and sees
    // the timer already stopped on the last frame. With the loop as context, the connection ends
    // with this function and the captured references cannot outlive it.
    connect(m, &QTimer::timeout, &boucle, [&] {
        if (!m->isActive())
            boucle.quit();
    });
    // Keeps a slide that never ends from hanging the test: the 184 steps need a fraction of these
    // five seconds, and the check below then fails.
    QTimer::singleShot(5000, &boucle, &QEventLoop::quit);
    // With the slide already over no timeout would come, and the loop would sit through the whole
    // five seconds.
    if (m->isActive())
        boucle.exec();
    QVERIFY(!m->isActive());
}

// The window's frame, flags and focus rules. It needs the helper that waits for activation,
// because focusWidget() means nothing for an inactive window.
void TestAboutBox::fenetre()
{
    AboutBox *about = ouvrir();
    QVERIFY(about->isWindow());
    QCOMPARE(about->windowTitle(), QStringLiteral("Paironde v2.0"));
    QCOMPARE(about->geometry(), QRect(143, 29, 325, 421));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(about->minimumSize(), QSize(325, 421));
    QCOMPARE(about->maximumSize(), QSize(325, 421));
    QVERIFY(
        !(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!about->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::focusWidget(), controle(about, "BTN_OK"));
    QCOMPARE(controle<QPushButton>(about, "BTN_OK")->text(), QStringLiteral("OK"));
    QVERIFY(!about->windowIcon().isNull());

    // Only OK and Picture2 take the focus.
    for (QWidget *w : about->findChildren<QWidget *>())
        if (w->objectName() != QLatin1String("BTN_OK")
            && w->objectName() != QLatin1String("Picture2"))
            QVERIFY2(!(w->focusPolicy() & Qt::TabFocus), qPrintable(w->objectName()));
    QVERIFY(controle(about, "Picture2")->focusPolicy() == Qt::StrongFocus);

    // The panel takes no input: a click on it leaves the focus where it was.
    QWidget *panneau = controle(about, "Picture1");
    QVERIFY(!panneau->isEnabled());
    // Sent to the window and not to the panel, so that Qt itself works out who is under the
    // pointer, as with a real click.
    QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {},
                      panneau->mapTo(about, panneau->rect().center()));
    // The click must neither move the focus nor act like the keys that close the window.
    QCOMPARE(QApplication::focusWidget(), controle(about, "BTN_OK"));
    QVERIFY(about->isVisible());
}

void TestAboutBox::legendes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::newRow("Label2") << "Label2"
                            << "Paironde v2.0";
    QTest::newRow("Label3") << "Label3"
                            << "Le jeu des paires";
    QTest::newRow("Label4") << "Label4"
                            << "Tobrel KANDIZ";
    QTest::newRow("Label5") << "Label5"
                            << "Paironde v2.0\n"
                               "Le jeu des paires\n"
                               "\n"
                               "Écrit par Tobrel KANDIZ\n"
                               "\n"
                               "Dessins et sons : faits par le programme lui-même\n"
                               "Logiciel libre, sans garantie";
    QTest::newRow("BTN_OK") << "BTN_OK"
                            << "OK";
}

// Texts do not depend on the slide or the focus, so the window is read as soon as it is opened,
// without waiting for activation.
void TestAboutBox::legendes()
{
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    AboutBox *about = AboutBox::ouvrir(m_ouverte);
    QCOMPARE(about->windowTitle(), QStringLiteral("Paironde v2.0"));
    // Reading the "text" property serves labels and buttons alike; a control without one would
    // give an empty string and fail the comparison.
    QCOMPARE(controle(about, qPrintable(nom))->property("text").toString(), texte);
}

void TestAboutBox::places_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("place");

    // The lines' lefts are those of their slide; the rest is the window's design.
    const auto ajouter = [](const char *nom, int g, int h, int l, int ht) {
        // Picture1, for one, comes out at 54, 52 with a size of 225 x 88 pixels.
        QTest::newRow(nom) << QString::fromLatin1(nom) << twips::rect(g, h, l, ht);
    };
    ajouter("Picture1", 810, 780, 3375, 1320);
    ajouter("Label5", 1020, 2175, 3015, 1800);
    ajouter("Picture2", 1035, 4080, 1725, 2235);
    ajouter("Image1", 315, 4305, 480, 480);
    ajouter("Image2", 3540, 4275, 480, 480);
    ajouter("BTN_OK", 3105, 5340, 1560, 705);
    ajouter("Label2", gauchesDepart[0], 75, 2775, 240);
    ajouter("Label3", gauchesDepart[1], 420, 2775, 240);
    ajouter("Label4", gauchesDepart[2], 825, 2775, 240);
}

// The geometry is read before the test goes back to the event loop, so the timer has not fired and
// the lines are still at their starting lefts.
void TestAboutBox::places()
{
    QFETCH(QString, nom);
    QFETCH(QRect, place);
    AboutBox *about = AboutBox::ouvrir(m_ouverte);
    QWidget *c = controle(about, qPrintable(nom));
    if (nom.startsWith(QLatin1String("Label")) && nom != QLatin1String("Label5")) {
        // Inside Picture1's border, as the panel's own coordinates are.
        auto *panneau = controle<QFrame>(about, "Picture1");
        QVERIFY(panneau->isAncestorOf(c));
        // The three sliding lines sit in an inner widget that exactly covers the panel's inside.
        // Their coordinates therefore start after the border, and that widget cuts off whatever
        // slides out of it.
        QCOMPARE(c->parentWidget()->mapTo(panneau, QPoint()), panneau->contentsRect().topLeft());
        QCOMPARE(c->parentWidget()->size(), panneau->contentsRect().size());
    } else {
        QCOMPARE(c->parentWidget(), about);
    }
    QCOMPARE(c->geometry(), place);
    QVERIFY(c->isVisible());
}

void TestAboutBox::polices_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("gras");

    // System 9.75 and MS Sans Serif 8.25 points at 96 dots per inch, drawn in cells of 16 and
    // 13 pixels.
    for (const char *nom : lignes)
        QTest::newRow(nom) << nom << "System" << 16 << true;
    QTest::newRow("Label5") << "Label5"
                            << "MS Sans Serif" << 13 << false;
    QTest::newRow("BTN_OK") << "BTN_OK"
                            << "MS Sans Serif" << 13 << false;
}

void TestAboutBox::polices()
{
    QFETCH(QString, nom);
    QFETCH(QString, famille);
    QFETCH(int, pixels);
    QFETCH(bool, gras);
    const QFont f = controle(AboutBox::ouvrir(m_ouverte), qPrintable(nom))->font();
    // QFontInfo tells the font really in use; the QFont alone would only repeat the family asked
    // for, even when it is not there and another takes its place.
    QCOMPARE(QFontInfo(f).family(), famille);
    // The height is ascent plus descent, that is, the cell and not the point size.
    QCOMPARE(QFontMetrics(f).height(), pixels);
    QCOMPARE(f.bold(), gras);
}

void TestAboutBox::couleursEtBordures()
{
    AboutBox *about = ouvrir();
    // The lines must be in place before the picture is taken, or their text would be outside the
    // panel and no dark pixel would be found.
    finirGlissement(about);
    const QImage vue = about->grab().toImage();
    const auto rect = [about](const char *nom) {
        QWidget *c = controle(about, nom);
        // Mapped through the parents: the lines are nested in the panel, so their own geometry
        // would not be in the window's coordinates.
        return QRect(c->mapTo(about, QPoint()), c->size());
    };
    const auto pixel = [&vue](QPoint p) { return vue.pixelColor(p); };
    // The darkest and the bluest pixel of a place, where its text is drawn.
    const auto plusSombre = [&vue](QRect r) {
        // Starts from white, so an area with no text gives white and fails the checks that follow.
        // Blue counts as dark too: qGray of pure blue is 39, against 255 for white.
        QColor s(Qt::white);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(vue.pixel(x, y)) < qGray(s.rgb()))
                    s = vue.pixelColor(x, y);
        return s;
    };

    QCOMPARE(pixel({2, 2}), vertPale);

    const QRect panneau = rect("Picture1");
    QCOMPARE(pixel(panneau.topLeft()), QColor(Qt::black));
    // QRect::bottomRight() is the last pixel inside the rectangle, so this is the border itself
    // and not the pixel next to it.
    QCOMPARE(pixel(panneau.bottomRight()), QColor(Qt::black));
    QCOMPARE(pixel(panneau.bottomRight() - QPoint(2, 2)), cyanPale);
    // Picture1 is disabled, yet its lines keep their black text on the panel's colour.
    for (const char *nom : lignes) {
        const QRect r = rect(nom);
        QCOMPARE(pixel(r.topLeft()), cyanPale);
        const QColor texte = plusSombre(r);
        // A margin of 60 and not exact black, since smoothed glyph edges may never reach 0.
        QVERIFY2(texte.red() < 60 && texte.green() < 60 && texte.blue() < 60,
                 qPrintable(QStringLiteral("%1: %2").arg(nom, texte.name())));
    }

    const QRect label5 = rect("Label5");
    QCOMPARE(pixel(label5.topLeft()), QColor(Qt::black));
    QCOMPARE(pixel(label5.bottomRight()), QColor(Qt::black));
    QCOMPARE(pixel(label5.bottomRight() - QPoint(3, 3)), QColor(Qt::white));
    // The border is left out, or its black would win over the blue of the text.
    const QColor bleu = plusSombre(label5.adjusted(1, 1, -1, -1));
    QVERIFY2(bleu.blue() > 150 && bleu.red() < 60 && bleu.green() < 60, qPrintable(bleu.name()));
    QVERIFY(controle<QLabel>(about, "Label5")->text().count(QLatin1Char('\n')) >= 2);
    QCOMPARE(pixel(rect("Picture2").topLeft()), QColor(Qt::black));
}

// The pictures do not move, so nothing here waits for the end of the slide.
void TestAboutBox::images()
{
    AboutBox *about = ouvrir();
    const QImage vue = about->grab().toImage();
    const auto centre = [&](const char *nom) {
        QWidget *c = controle(about, nom);
        return vue.pixelColor(c->mapTo(about, c->rect().center()));
    };
    QCOMPARE(centre("Picture2"), QColor(Qt::red));
    QCOMPARE(centre("Image1"), QColor(Qt::green));
    QCOMPARE(centre("Image2"), QColor(Qt::blue));
    // A picture box shows its picture at its own size from the top left, inside the border.
    const QPixmap p = controle<QLabel>(about, "Picture2")->pixmap();
    QCOMPARE(p.deviceIndependentSize(), QSizeF(113, 146));
    // One pixel in, past the border.
    const QPoint coin = controle(about, "Picture2")->mapTo(about, QPoint(1, 1));
    QCOMPARE(vue.pixelColor(coin), QColor(Qt::red));
    // The far corner of a 113 x 146 picture: last column 112, last row 145. A picture scaled down
    // or shifted to the left or upwards would miss it.
    QCOMPARE(vue.pixelColor(coin + QPoint(112, 145)), QColor(Qt::red));
}

void TestAboutBox::imagesIlisibles_data()
{
    QTest::addColumn<QByteArray>("contenu");
    // Empty contents stand for a file that is removed, not for an empty file.
    QTest::newRow("missing") << QByteArray();
    // Begins with the two letters that open a BMP file, so a look at the signature alone would
    // take it for a picture.
    QTest::newRow("not a picture") << QByteArray("BM not really a bitmap");
}

void TestAboutBox::imagesIlisibles()
{
    QFETCH(QByteArray, contenu);
    for (const char *nom : {"Apropos.Bmp", "Apropos1.Ico", "Apropos2.Ico", "Paironde.Ico"}) {
        QFile f(QString::fromLatin1(nom));
        if (contenu.isEmpty()) {
            QVERIFY(f.remove());
        } else {
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Leaving the loop's body destroys the QFile, which flushes and closes it before the
            // window reads the pictures.
            f.write(contenu);
        }
    }
    AboutBox *about = ouvrir();
    const QImage vue = about->grab().toImage();
    for (const char *nom : {"Picture2", "Image1", "Image2"})
        QVERIFY2(controle<QLabel>(about, nom)->pixmap().isNull(), nom);
    // The cells stay empty: the picture box's own colour, the window's behind the images.
    const auto centre = [&](const char *nom) {
        QWidget *c = controle(about, nom);
        return vue.pixelColor(c->mapTo(about, c->rect().center()));
    };
    QCOMPARE(centre("Picture2"), QColor(192, 192, 192));
    QCOMPARE(centre("Image1"), vertPale);
    QCOMPARE(centre("Image2"), vertPale);
    // The slide does not depend on the pictures.
    finirGlissement(about);
    QCOMPARE(gauches(about), enPixels(gauchesArrivee));
}

// Opening alone must not move anything: the lines are read before the event loop has run a frame.
void TestAboutBox::departs()
{
    AboutBox *about = AboutBox::ouvrir(m_ouverte);
    QCOMPARE(gauches(about), enPixels(gauchesDepart));
}

void TestAboutBox::unPasParImage()
{
    AboutBox *about = AboutBox::ouvrir(m_ouverte);
    QTimer *m = minuterie(about);
    // About sixty frames a second.
    QCOMPARE(m->interval(), AboutBox::periodeImage);
    // 1000 / 60 is 16.7 ms, so 16 or 17 fit, with one millisecond to spare below.
    QVERIFY(AboutBox::periodeImage >= 15 && AboutBox::periodeImage <= 17);

    // The first entry is the position at opening, then comes one for each timeout. The recording
    // is connected before the wait for activation, so the frames played during that wait are kept
    // as well.
    QList<std::array<int, 3>> images{gauches(about)};
    connect(m, &QTimer::timeout, this, [&] { images << gauches(about); });
    QVERIFY(QTest::qWaitForWindowActive(about, DelaiActivation));
    QVERIFY(m->isActive());
    finirGlissement(about);

    // Every frame moves one line by one step: Label2 all the way, then Label3, then Label4.
    QCOMPARE(images.first(), enPixels(gauchesDepart));
    // The first entry is not a step, hence the -1: 185 positions for 184 steps.
    QCOMPARE(images.size() - 1, pasDuGlissement);
    // Kept in twips and rounded only when compared, so the rounding does not pile up: Label2 at
    // -2500, -2450, -2400 twips is expected at -167, -163, -160 pixels.
    std::array<int, 3> attendus{gauchesDepart};
    std::size_t ligne = 0;
    for (qsizetype i = 1; i < images.size(); ++i) {
        // Also guards the search below: with two equal frames, std::mismatch would reach the end
        // and give 3, past the last line.
        QVERIFY2(images[i] != images[i - 1], qPrintable(QStringLiteral("frame %1").arg(i)));
        // Index of the first line that differs from the previous frame.
        const auto bougee = static_cast<std::size_t>(
            std::mismatch(images[i].begin(), images[i].end(), images[i - 1].begin()).first
            - images[i].begin());
        // The index may stay or grow but not go back, so a line that has been left does not move
        // again.
        QVERIFY2(bougee >= ligne, qPrintable(QStringLiteral("frame %1").arg(i)));
        ligne = bougee;
        // Label3, index 1, comes from the right and goes left; the others go right. Only one entry
        // advances, so the comparison below also fails if two lines moved in the same frame.
        attendus[ligne] += ligne == 1 ? -50 : 50;
        QCOMPARE(images[i], enPixels(attendus));
    }
    QCOMPARE(attendus, gauchesArrivee);
}

void TestAboutBox::panneauQuiCoupe()
{
    // Nothing of the lines shows outside the panel's inside: neither at the start, when they
    // are all out of sight, nor at the end.
    AboutBox *about = AboutBox::ouvrir(m_ouverte);
    // The inner widget that holds the lines and cuts them off, seen here through the parent of one
    // of them.
    const QWidget *dedans = controle(about, "Label2")->parentWidget();
    const QRect visible(dedans->mapTo(about, QPoint()), dedans->size());
    for (bool fin : {false, true}) {
        if (fin) {
            QVERIFY(QTest::qWaitForWindowActive(about, DelaiActivation));
            finirGlissement(about);
        }
        // Two pictures, with the lines and without them: where they differ, a line shows. Hiding
        // and showing does not move the labels, so the slide can go on from the same place.
        const QImage avec = about->grab().toImage();
        for (const char *nom : lignes)
            controle(about, nom)->hide();
        const QImage sans = about->grab().toImage();
        for (const char *nom : lignes)
            controle(about, nom)->show();
        // At the start every pixel is compared; at the end those inside the panel are left out.
        // Label2's box already reaches 18 pixels into the panel at the start (-167 + 185), yet it
        // must not change a pixel there.
        for (int y = 0; y < avec.height(); ++y)
            for (int x = 0; x < avec.width(); ++x)
                if ((!fin || !visible.contains(x, y)) && avec.pixel(x, y) != sans.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1 shows at %2, %3")
                                         .arg(fin ? "the end" : "the start")
                                         .arg(x)
                                         .arg(y)));
    }
}

// Opening again while the window exists must bring back the same object and leave the slide alone,
// in its middle, when minimized and after its end.
void TestAboutBox::deuxiemeOuverture()
{
    AboutBox *about = ouvrir();
    QTRY_VERIFY(gauches(about) != enPixels(gauchesDepart));
    QVERIFY(minuterie(about)->isActive());
    // Taken in the middle of the slide; the test does not go back to the event loop before
    // comparing, so an equal position means the second opening added no step and did not start
    // over.
    const auto enCours = gauches(about);

    QCOMPARE(AboutBox::ouvrir(m_ouverte), about);
    QCOMPARE(aboutOuvertes().size(), 1);
    QCOMPARE(gauches(about), enCours);
    QVERIFY(minuterie(about)->isActive());

    about->showMinimized();
    QCOMPARE(AboutBox::ouvrir(m_ouverte), about);
    QVERIFY(!about->isMinimized());
    QVERIFY(about->isVisible());

    finirGlissement(about);
    QCOMPARE(AboutBox::ouvrir(m_ouverte), about);
    // A third opening after the end must not set the slide off again.
    QVERIFY(!minuterie(about)->isActive());
    QCOMPARE(gauches(about), enPixels(gauchesArrivee));
}

void TestAboutBox::reouvertureRejoueTout()
{
    // A QPointer turns null when the window is deleted, which is how the test sees the end of the
    // first one.
    QPointer<AboutBox> premiere = ouvrir();
    finirGlissement(premiere);
    premiere->close();
    QTRY_VERIFY(premiere.isNull());

    AboutBox *seconde = AboutBox::ouvrir(m_ouverte);
    QCOMPARE(gauches(seconde), enPixels(gauchesDepart));
    // Set up before the activation that starts the slide, so it must see the full 184 steps and
    // not a remainder.
    CompteurPas compteur(seconde);
    QVERIFY(QTest::qWaitForWindowActive(seconde, DelaiActivation));
    QVERIFY(minuterie(seconde)->isActive());
    finirGlissement(seconde);
    QCOMPARE(compteur.pas, pasDuGlissement);
    QCOMPARE(gauches(seconde), enPixels(gauchesArrivee));
}

void TestAboutBox::ouvertureJusteApresFermeture()
{
    // Closed but not yet deleted: the window is gone for the player, so a new one opens.
    QPointer<AboutBox> premiere = ouvrir();
    finirGlissement(premiere);
    premiere->close();
    AboutBox *seconde = AboutBox::ouvrir(m_ouverte);
    // The first window still exists at this point, so its address cannot have been reused and the
    // comparison tells two windows apart.
    QVERIFY(seconde != premiere);
    QVERIFY(seconde->isVisible());
    QCOMPARE(gauches(seconde), enPixels(gauchesDepart));
    QTRY_VERIFY(premiere.isNull());
    QCOMPARE(aboutOuvertes(), QList<AboutBox *>{seconde});
}

void TestAboutBox::focusSurPicture2EtRetour()
{
    AboutBox *about = ouvrir();
    finirGlissement(about);
    // Installed once the slide is over: from here on a single move means it was started again.
    CompteurPas compteur(about);

    QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controle(about, "Picture2"));
    QVERIFY(about->isVisible());
    // With just two controls in the tab order, a second Tab comes back to OK.
    QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controle(about, "BTN_OK"));
    QVERIFY(!minuterie(about)->isActive());

    // By the mouse too: Picture2 takes the focus when clicked.
    QWidget *picture2 = controle(about, "Picture2");
    QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {},
                      picture2->mapTo(about, picture2->rect().center()));
    QCOMPARE(QApplication::focusWidget(), picture2);
    QTest::keyClick(about->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), controle(about, "BTN_OK"));

    // Five frames' time, so that a slide wrongly set off when OK got the focus back would have
    // moved a line.
    QTest::qWait(5 * AboutBox::periodeImage);
    QVERIFY(!minuterie(about)->isActive());
    QCOMPARE(compteur.pas, 0);
    QCOMPARE(gauches(about), enPixels(gauchesArrivee));
}

void TestAboutBox::focusAilleursPendantLeGlissement()
{
    AboutBox *about = AboutBox::ouvrir(m_ouverte);
    // Installed before activation so that the final count covers the whole slide, focus changes
    // included.
    CompteurPas compteur(about);
    QVERIFY(QTest::qWaitForWindowActive(about, DelaiActivation));
    QTRY_VERIFY(compteur.pas > 0);
    QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controle(about, "Picture2"));
    // The slide goes on while OK does not hold the focus.
    const int avant = compteur.pas;
    QTRY_VERIFY(compteur.pas > avant);
    QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controle(about, "BTN_OK"));
    QVERIFY(gauches(about) != enPixels(gauchesDepart));
    // Taking the focus again neither restarts the slide nor adds steps to it.
    finirGlissement(about);
    QCOMPARE(gauches(about), enPixels(gauchesArrivee));
    // Exactly 184: a restart would give more steps and an interrupted slide fewer.
    QCOMPARE(compteur.pas, pasDuGlissement);
}

// `texte` is what the key event carries, `ferme` whether the window must close. The rows draw the
// line: a key with text closes while OK has the focus, unless Alt or the logo key is held, or the
// key is Tab.
void TestAboutBox::fermeture_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("surPicture2");
    QTest::addColumn<bool>("ferme");

    const Qt::KeyboardModifiers aucun;
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << aucun << false << true;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << aucun << false << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << aucun << false << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << aucun << false << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << aucun << false << true;
    QTest::newRow("accented letter") << int(Qt::Key_Eacute) << "é" << aucun << false << true;
    QTest::newRow("capital letter")
        << int(Qt::Key_A) << "A" << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r"
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << true;
    // Ctrl does not protect the window as Alt does: Ctrl+C carries the character 3 and closes it.
    QTest::newRow("control character")
        << int(Qt::Key_C) << "\x03" << Qt::KeyboardModifiers(Qt::ControlModifier) << false << true;
    // Qt gives these the key's text; the classic platform made them menu accelerators.
    QTest::newRow("alt+letter") << int(Qt::Key_A) << "a" << Qt::KeyboardModifiers(Qt::AltModifier)
                                << false << false;
    QTest::newRow("alt+digit") << int(Qt::Key_7) << "7" << Qt::KeyboardModifiers(Qt::AltModifier)
                               << false << false;
    QTest::newRow("logo+letter") << int(Qt::Key_A) << "a" << Qt::KeyboardModifiers(Qt::MetaModifier)
                                 << false << false;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << ""
                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << false;
    QTest::newRow("ctrl alone") << int(Qt::Key_Control) << ""
                                << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false;
    QTest::newRow("alt alone") << int(Qt::Key_Alt) << "" << Qt::KeyboardModifiers(Qt::AltModifier)
                               << false << false;
    // Keys without any text, such as function keys and arrows, leave the window open.
    QTest::newRow("F1") << int(Qt::Key_F1) << "" << aucun << false << false;
    QTest::newRow("F5") << int(Qt::Key_F5) << "" << aucun << false << false;
    QTest::newRow("F12") << int(Qt::Key_F12) << "" << aucun << false << false;
    QTest::newRow("arrow down") << int(Qt::Key_Down) << "" << aucun << false << false;
    QTest::newRow("arrow left") << int(Qt::Key_Left) << "" << aucun << false << false;
    // Tab does carry a text, so it has to be told apart from the characters that close.
    QTest::newRow("tab moves the focus") << int(Qt::Key_Tab) << "\t" << aucun << false << false;
    // The same key as the first row, with the focus elsewhere: it is OK's focus that makes keys
    // close.
    QTest::newRow("letter on Picture2") << int(Qt::Key_A) << "a" << aucun << true << false;
}

void TestAboutBox::fermeture()
{
    QFETCH(int, touche);
    QFETCH(QString, texte);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, surPicture2);
    QFETCH(bool, ferme);

    QPointer<AboutBox> about = ouvrir();
    finirGlissement(about);
    if (surPicture2)
        controle(about, "Picture2")->setFocus(Qt::TabFocusReason);
    // Sends the text of the row explicitly; keyClick would derive it from the key, and rows such
    // as Alt with a letter depend on the exact pair.
    QTest::sendKeyEvent(QTest::Click, about->windowHandle(), Qt::Key(touche), texte, modifiers);
    if (ferme) {
        QTRY_VERIFY(about.isNull());
        QVERIFY(aboutOuvertes().isEmpty());
    } else {
        // A wrongly queued close or deletion gets time to happen before the window is checked.
        QTest::qWait(10);
        QVERIFY(about);
        QVERIFY(about->isVisible());
        if (touche == Qt::Key_Tab)
            QCOMPARE(QApplication::focusWidget(), controle(about, "Picture2"));
    }
}

// Each value picks a branch of the test by its text; "inside a step" is the one that falls to the
// last else.
void TestAboutBox::fermetureEnPleinGlissement_data()
{
    QTest::addColumn<QString>("moyen");
    QTest::newRow("OK") << "OK";
    QTest::newRow("key") << "key";
    QTest::newRow("close box") << "close box";
    QTest::newRow("inside a step") << "inside a step";
}

void TestAboutBox::fermetureEnPleinGlissement()
{
    QFETCH(QString, moyen);
    QPointer<AboutBox> about = ouvrir();
    // Followed separately from the window, to prove that the timer dies with it and cannot fire
    // afterwards.
    QPointer<QTimer> m = minuterie(about);
    QTRY_VERIFY(gauches(about) != enPixels(gauchesDepart));
    QVERIFY(m->isActive());

    if (moyen == QLatin1String("OK")) {
        QWidget *ok = controle(about, "BTN_OK");
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {},
                          ok->mapTo(about, ok->rect().center()));
    } else if (moyen == QLatin1String("key")) {
        QTest::keyClick(about->windowHandle(), 'x');
    } else if (moyen == QLatin1String("close box")) {
        // Closing the window handle takes the path of the title bar's button and not a direct call
        // to the widget's close().
        about->windowHandle()->close();
    } else {
        // The close waits among the events a step lets run, so it lands inside the step.
        QWidget *label = controle(about, "Label2");
        // Queued, so that the window is not closed from within the label's own move event. `about`
        // is copied as a QPointer and does not dangle if the window goes first.
        FiltreDeplacement filtre(
            [about] { QMetaObject::invokeMethod(about, &QWidget::close, Qt::QueuedConnection); });
        label->installEventFilter(&filtre);
        // Waited for inside this block because the filter is local: it has to live until the label
        // moves.
        QTRY_VERIFY(about.isNull());
    }
    // The window may be deleted already or only hidden, depending on the way it was closed; both
    // are accepted here, and the deletion is required just below.
    QVERIFY(about.isNull() || !about->isVisible());
    QVERIFY(m.isNull() || !m->isActive());
    QTRY_VERIFY(about.isNull());
    QVERIFY(m.isNull());
    // A few more frames' worth of events: nothing wakes up, nothing reopens.
    QTest::qWait(5 * AboutBox::periodeImage);
    QVERIFY(aboutOuvertes().isEmpty());
}

void TestAboutBox::fenetrePrincipaleUtilisable()
{
    QWidget principale;
    // Starts at x = 500, while the About window ends at 143 + 325 = 468, so neither covers the
    // other and the button can be clicked.
    principale.setGeometry(500, 100, 300, 200);
    QPushButton bouton(QStringLiteral("Recommencer"), &principale);
    bouton.setGeometry(20, 20, 120, 30);
    principale.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principale));
    QSignalSpy clics(&bouton, &QPushButton::clicked);

    AboutBox *about = ouvrir();
    QVERIFY(minuterie(about)->isActive());
    // Sent from the event loop, through the windowing system's path: it can only land while
    // the slide runs if the slide leaves the loop free and the About window blocks nothing.
    std::array<int, 3> aLArrivee{};
    bool pendant = false;
    // Three frames into a slide of 184, which lasts about three seconds, so the click comes long
    // before the end. The references it captures stay valid because the QTRY below waits for the
    // click within this function.
    QTimer::singleShot(3 * AboutBox::periodeImage, this, [&] {
        QTest::mouseClick(principale.windowHandle(), Qt::LeftButton, {},
                          bouton.geometry().center());
        // Noted at the moment of the click: by the time the wait below returns, the slide may have
        // gone further.
        pendant = minuterie(about)->isActive();
        aLArrivee = gauches(about);
    });
    QTRY_COMPARE(clics.size(), 1);
    QVERIFY(pendant);
    QVERIFY(aLArrivee != enPixels(gauchesArrivee));
    QVERIFY(about->isVisible());
    finirGlissement(about);
    QCOMPARE(gauches(about), enPixels(gauchesArrivee));
}

// Uses the program's real pictures in place of the coloured squares, and leaves an image of the
// finished window in the build folder. cleanup goes back to the old folder afterwards.
void TestAboutBox::capture()
{
    allerDans(QStringLiteral(DOSSIER_DONNEES));
    AboutBox *about = ouvrir();
    finirGlissement(about);
    const QString fichier = QStringLiteral(DOSSIER_BUILD "/about.png");
    QVERIFY(about->grab().save(fichier));
    QVERIFY(QFileInfo(fichier).size() > 0);
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
