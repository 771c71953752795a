// Qt's own texts speak French whatever the system's language.
#include "socle/langue.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>

class TestLangue : public QObject
{
    Q_OBJECT
private slots:
    void menuContextuelEnFrancais();
};

void TestLangue::menuContextuelEnFrancais()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTranslator traduction;
    if (!langue::installerTraductionQt(traduction)) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("Qt's French translations are missing (qt6-translations-l10n)");
        QSKIP("Qt's French translations are not installed here");
    }
    // The context menu of a text field, as a player opens it in the help or a box.
    QLineEdit champ(QStringLiteral("texte"));
    const std::unique_ptr<QMenu> menu(champ.createStandardContextMenu());
    QStringList entrees;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            entrees.append(a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
    QVERIFY2(entrees.contains(QStringLiteral("Copier")), qPrintable(entrees.join(u", ")));
    QVERIFY2(entrees.contains(QStringLiteral("Coller")), qPrintable(entrees.join(u", ")));
}

QTEST_MAIN(TestLangue)
#include "tst_langue.moc"
