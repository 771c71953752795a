// The help window.
#include "game/fenetreaide.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QStringDecoder>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

bool blanc(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// The paragraph and the unbroken word being read, against their limits.
class Longueurs {
public:
    void finDeParagraphe() { m_paragraphe = m_mot = 0; }
    void finDeMot() { m_mot = 0; }
    bool ajouter(QChar c)
    {
        ++m_paragraphe;
        m_mot = blanc(c) ? 0 : m_mot + 1;
        return m_paragraphe <= FenetreAide::ParagrapheMax && m_mot <= FenetreAide::MotMax;
    }

private:
    qsizetype m_paragraphe = 0;
    qsizetype m_mot = 0;
};

bool texteLeger(QStringView texte)
{
    Longueurs longueurs;
    for (QChar c : texte) {
        if (c == u'\n' || c == QChar::ParagraphSeparator)
            longueurs.finDeParagraphe();
        else if (!longueurs.ajouter(c))
            return false;
    }
    return true;
}

// The weight of an HTML help text, taken before Qt reads it. The text is cut into tags exactly as
// Qt's HTML reader cuts it; the tree is followed closely enough never to come out shallower or
// lighter than the one Qt builds: where Qt would close elements on rules this reading does not
// know, they stay open here.
class Pesee {
public:
    explicit Pesee(QStringView texte) : m_texte(texte), m_n(texte.size()) { m_legere = lire(); }

    bool legere() const { return m_legere; }
    // The text with the content of its style sheets left out.
    QString sansStyles() const
    {
        QString r;
        r.reserve(m_n);
        qsizetype debut = 0;
        for (const auto &[de, a] : m_styles) {
            r += m_texte.sliced(debut, de - debut);
            debut = a;
        }
        r += m_texte.sliced(debut);
        return r;
    }
    bool aDesStyles() const { return !m_styles.empty(); }

private:
    enum class Type { Autre, P, Li, Td, Th, Tr, Table, Tcorps, Dl, Dt, Dd, Style, Vide };

    struct Element {
        QString nom;
        Type type;
        // For a table: its rows, the widest row so far and the cells of the row being read,
        // counted in columns; cells spanning rows widen every row below them.
        qint64 lignes = 0;
        qint64 colonnes = 0;
        qint64 ligne = 0;
        qint64 report = 0;
    };

    static Type type(const QString &nom)
    {
        static const QHash<QString, Type> types {
            {QStringLiteral("p"), Type::P},
            {QStringLiteral("li"), Type::Li},
            {QStringLiteral("td"), Type::Td},
            {QStringLiteral("th"), Type::Th},
            {QStringLiteral("tr"), Type::Tr},
            {QStringLiteral("table"), Type::Table},
            {QStringLiteral("thead"), Type::Tcorps},
            {QStringLiteral("tbody"), Type::Tcorps},
            {QStringLiteral("tfoot"), Type::Tcorps},
            {QStringLiteral("dl"), Type::Dl},
            {QStringLiteral("dt"), Type::Dt},
            {QStringLiteral("dd"), Type::Dd},
            {QStringLiteral("style"), Type::Style},
            // The only elements that never hold others in every Qt 6.
            {QStringLiteral("img"), Type::Vide},
            {QStringLiteral("hr"), Type::Vide},
            {QStringLiteral("br"), Type::Vide},
        };
        return types.value(nom, Type::Autre);
    }

    // Elements that Qt lays out as blocks or table parts: text on either side of them never
    // shares a paragraph.
    static bool bloc(const QString &nom)
    {
        static const QSet<QString> blocs {
            QStringLiteral("blockquote"),
            QStringLiteral("body"),
            QStringLiteral("caption"),
            QStringLiteral("center"),
            QStringLiteral("dd"),
            QStringLiteral("div"),
            QStringLiteral("dl"),
            QStringLiteral("dt"),
            QStringLiteral("h1"),
            QStringLiteral("h2"),
            QStringLiteral("h3"),
            QStringLiteral("h4"),
            QStringLiteral("h5"),
            QStringLiteral("h6"),
            QStringLiteral("hr"),
            QStringLiteral("li"),
            QStringLiteral("ol"),
            QStringLiteral("p"),
            QStringLiteral("pre"),
            QStringLiteral("qt"),
            QStringLiteral("td"),
            QStringLiteral("th"),
            QStringLiteral("ul"),
            QStringLiteral("table"),
            QStringLiteral("tbody"),
            QStringLiteral("thead"),
            QStringLiteral("tfoot"),
            QStringLiteral("tr"),
        };
        return blocs.contains(nom);
    }

    // Qt's own climb out of elements a new one may not sit in.
    static bool permis(Type nouveau, Type parent)
    {
        switch (nouveau) {
        case Type::Td:
        case Type::Th:
            return parent == Type::Tr;
        case Type::Tr:
            return parent == Type::Table || parent == Type::Tcorps;
        case Type::Tcorps:
            return parent == Type::Table;
        case Type::Dt:
            return parent == Type::Dl;
        case Type::Dd:
            return parent == Type::Dt || parent == Type::Dl;
        default:
            return true;
        }
    }

    bool espace(qsizetype i) const
    {
        return i < m_n && m_texte[i].isSpace() && m_texte[i] != QChar::ParagraphSeparator;
    }
    void sauterEspaces(qsizetype &i) const
    {
        while (espace(i))
            ++i;
    }

    // One word of a tag, quoted or not, as Qt reads it; entities are left as written.
    QStringView mot(qsizetype &i) const
    {
        const qsizetype debut = i;
        if (i < m_n && (m_texte[i] == u'"' || m_texte[i] == u'\'')) {
            const QChar guillemet = m_texte[i++];
            while (i < m_n) {
                const QChar c = m_texte[i++];
                // Qt lets a backslash keep a single quote inside single quotes.
                if (c == guillemet && (c == u'"' || m_texte[i - 2] != u'\\'))
                    return m_texte.sliced(debut + 1, i - debut - 2);
            }
            return m_texte.sliced(debut + 1);
        }
        while (i < m_n) {
            const QChar c = m_texte[i];
            if (c == u'>' || (c == u'/' && i + 1 < m_n && m_texte[i + 1] == u'>') || c == u'<'
                || c == u'=' || c.isSpace())
                break;
            ++i;
        }
        return m_texte.sliced(debut, i - debut);
    }

    // Numbers that set sizes: beyond these, Qt's table layout overflows and never ends. Numbers
    // in a style are smaller still, since a length in em is multiplied by the font's size.
    static bool nombresRaisonnables(QStringView valeur, qint64 max)
    {
        qint64 nombre = 0;
        bool couleur = false;
        for (QChar c : valeur) {
            if (c.isDigit()) {
                nombre = std::min<qint64>(nombre * 10 + c.digitValue(), max + 1);
                if (!couleur && nombre > max)
                    return false;
            } else {
                nombre = 0;
                couleur = c == u'#' || (couleur && c.isLetterOrNumber());
            }
        }
        return true;
    }

    // Reads the attributes of a tag; false when one of them is out of bounds. `colonnes` and
    // `lignes` take the spans of a cell.
    bool attributs(qsizetype &i, qint64 &colonnes, qint64 &lignes) const
    {
        while (i < m_n) {
            sauterEspaces(i);
            if (i >= m_n || m_texte[i] == u'>' || m_texte[i] == u'/')
                break;
            const QString cle = mot(i).toString().toLower();
            if (cle.isEmpty())
                break;
            if (cle.contains(u'&'))
                return false;
            sauterEspaces(i);
            if (i >= m_n || m_texte[i] != u'=')
                continue;
            ++i;
            sauterEspaces(i);
            const QStringView valeur = mot(i);
            static const QSet<QString> nombres {
                QStringLiteral("width"),
                QStringLiteral("height"),
                QStringLiteral("border"),
                QStringLiteral("cellpadding"),
                QStringLiteral("cellspacing"),
                QStringLiteral("colspan"),
                QStringLiteral("rowspan"),
                QStringLiteral("size"),
                QStringLiteral("start"),
                QStringLiteral("value"),
            };
            const bool style = cle == u"style";
            if (!style && !nombres.contains(cle))
                continue;
            // An entity could spell any number.
            if (valeur.contains(u'&')
                || !nombresRaisonnables(valeur, style ? NombreStyleMax : NombreMax))
                return false;
            if (cle == u"colspan")
                colonnes = std::max(1, valeur.trimmed().toInt());
            else if (cle == u"rowspan")
                lignes = std::max(1, valeur.trimmed().toInt());
        }
        return true;
    }

    qint64 poidsIci() const { return qint64(1) << std::min(m_tables, 24); }

    bool ajouterPoids(qint64 poids)
    {
        m_poids += poids;
        return m_poids <= FenetreAide::PoidsMax;
    }

    bool empiler(const QString &nom, Type t)
    {
        if (t == Type::Table)
            ++m_tables;
        m_pile.push_back({nom, t});
        return qsizetype(m_pile.size()) <= FenetreAide::ProfondeurMax;
    }

    // A table's cells cost as many as its grid holds, empty places included.
    bool depiler()
    {
        const Element e = m_pile.back();
        m_pile.pop_back();
        if (e.type != Type::Table)
            return true;
        --m_tables;
        if (e.lignes > FenetreAide::PoidsMax || e.colonnes > FenetreAide::PoidsMax)
            return false;
        return ajouterPoids(e.lignes * std::max<qint64>(e.colonnes, 1) * poidsIci());
    }

    Element *tableOuverte()
    {
        for (auto e = m_pile.rbegin(); e != m_pile.rend(); ++e)
            if (e->type == Type::Table)
                return &*e;
        return nullptr;
    }
    bool ouvert(Type t) const
    {
        return std::any_of(
            m_pile.begin(), m_pile.end(), [t](const Element &e) { return e.type == t; });
    }

    bool ouvrir(const QString &nom, bool fermeeAussitot, qint64 colonnes, qint64 lignes)
    {
        // Qt never puts anything inside an element with no name.
        if (nom.isEmpty())
            return ajouterPoids(poidsIci());
        const Type t = type(nom);
        // Qt makes up the table and the row a lone cell or row lacks.
        if (t == Type::Td && !ouvert(Type::Tr)) {
            if (!ajouterPoids(poidsIci()) || !empiler(QStringLiteral("table"), Type::Table)
                || !ajouterPoids(poidsIci()) || !empiler(QStringLiteral("tr"), Type::Tr))
                return false;
            tableOuverte()->lignes = 1;
        }
        if (t == Type::Tr && !ouvert(Type::Table)) {
            if (!ajouterPoids(poidsIci()) || !empiler(QStringLiteral("table"), Type::Table))
                return false;
        }
        if ((t == Type::P || t == Type::Li) && !m_pile.empty() && m_pile.back().type == t
            && !depiler())
            return false;
        while (!m_pile.empty() && !permis(t, m_pile.back().type))
            if (!depiler())
                return false;
        if (!ajouterPoids(poidsIci()))
            return false;
        if (Element *table = tableOuverte()) {
            if (t == Type::Tr) {
                ++table->lignes;
                table->ligne = table->report;
            } else if (t == Type::Td || t == Type::Th) {
                table->ligne += colonnes;
                if (lignes > 1)
                    table->report += colonnes;
                table->colonnes = std::max(table->colonnes, table->ligne);
            }
        }
        if (bloc(nom))
            m_longueurs.finDeParagraphe();
        else if (nom == u"br")
            m_longueurs.finDeMot();
        if (t == Type::Vide || fermeeAussitot)
            return true;
        if (t == Type::Style)
            m_dansStyle = true;
        return empiler(nom, t);
    }

    bool fermer(const QString &nom)
    {
        const auto e = std::find_if(
            m_pile.rbegin(), m_pile.rend(), [&nom](const Element &e) { return e.nom == nom; });
        if (e == m_pile.rend())
            return true;
        const qsizetype reste = m_pile.rend() - e - 1;
        while (qsizetype(m_pile.size()) > reste)
            if (!depiler())
                return false;
        if (bloc(nom))
            m_longueurs.finDeParagraphe();
        return true;
    }

    bool lire()
    {
        qsizetype i = 0;
        qsizetype debutStyle = 0;
        while (i < m_n) {
            const QChar c = m_texte[i];
            if (c != u'<') {
                if (!m_dansStyle && !m_longueurs.ajouter(c))
                    return false;
                ++i;
                continue;
            }
            const qsizetype debutBalise = i;
            ++i;
            sauterEspaces(i);
            if (i < m_n && m_texte[i] == u'!') {
                ++i;
                if (i + 1 < m_n && m_texte[i] == u'-' && m_texte[i + 1] == u'-') {
                    const qsizetype fin = m_texte.indexOf(u"-->", i + 2);
                    i = fin >= 0 ? fin + 3 : m_n;
                } else {
                    while (i < m_n && m_texte[i++] != u'>') { }
                }
                continue;
            }
            // What Qt takes as the style sheet ends with the first tag that is not a comment.
            if (m_dansStyle) {
                m_styles.emplace_back(debutStyle, debutBalise);
                m_dansStyle = false;
            }
            if (i < m_n && m_texte[i] == u'/') {
                ++i;
                const QString nom = mot(i).toString().toLower().trimmed();
                while (i < m_n && m_texte[i++] != u'>') { }
                if (nom.contains(u'&') || !fermer(nom))
                    return false;
                continue;
            }
            const QString nom = mot(i).toString().toLower();
            // Qt reads entities in names: any of them could spell "table".
            if (nom.contains(u'&'))
                return false;
            qint64 colonnes = 1;
            qint64 lignes = 1;
            if (espace(i) && !attributs(i, colonnes, lignes))
                return false;
            bool fermee = false;
            while (i < m_n && m_texte[i] != u'>')
                fermee = m_texte[i++] == u'/' || fermee;
            ++i;
            if (!ouvrir(nom, fermee, colonnes, lignes))
                return false;
            if (m_dansStyle)
                debutStyle = std::min(i, m_n);
        }
        if (m_dansStyle)
            m_styles.emplace_back(debutStyle, m_n);
        while (!m_pile.empty())
            if (!depiler())
                return false;
        return true;
    }

    static constexpr qint64 NombreMax = 9999;
    static constexpr qint64 NombreStyleMax = 999;

    QStringView m_texte;
    qsizetype m_n;
    std::vector<Element> m_pile;
    int m_tables = 0;
    qint64 m_poids = 0;
    Longueurs m_longueurs;
    bool m_dansStyle = false;
    std::vector<std::pair<qsizetype, qsizetype>> m_styles;
    bool m_legere = false;
};

QImage imageVide()
{
    QImage vide(1, 1, QImage::Format_ARGB32_Premultiplied);
    vide.fill(Qt::transparent);
    return vide;
}

} // namespace

FenetreAide::FenetreAide(QWidget *parent) : FenetreAide(m_systeme, parent) { }

FenetreAide::FenetreAide(LecteurFichiers &lecteur, QWidget *parent)
    : QTextBrowser(parent), m_lecteur(lecteur), m_vide(imageVide())
{
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Aide de Paironde"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    resize(560, 480);
    connect(this, &QTextBrowser::anchorClicked, this, &FenetreAide::suivreLien);
}

bool FenetreAide::charger(const QString &fichier)
{
    // A folder, a pipe or a device in the file's place would block or flood the reading.
    const std::optional<QByteArray> contenu = m_lecteur.lire(fichier, TailleMax);
    if (!contenu || contenu->isEmpty())
        return false;
    // Help is UTF-8 text; anything else would show as garbage.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texte = utf8(*contenu);
    if (utf8.hasError() || texte.contains(QChar::Null) || texte.trimmed().isEmpty())
        return false;
    const bool html = Qt::mightBeRichText(texte.left(1024));
    QString pesee;
    if (html) {
        // Qt's time to match a style sheet's selectors grows without bound with the sheet and
        // the tree; the help keeps the window's own look, as with a sheet from another file.
        const Pesee p(texte);
        if (!p.legere())
            return false;
        if (p.aDesStyles())
            pesee = p.sansStyles();
    } else if (!texteLeger(texte)) {
        return false;
    }

    const QString dossier = QFileInfo(fichier).absoluteDir().canonicalPath();
    m_dossier = dossier.isEmpty() ? QString() : dossier + u'/';
    m_images.clear();
    m_budget = ImagesBudget;
    if (!html)
        setPlainText(texte);
    else
        setHtml(pesee.isNull() ? texte : pesee);
    return true;
}

QVariant FenetreAide::loadResource(int type, const QUrl &nom)
{
    // Qt's text document keeps the answer for the name whatever kind of resource is asked for
    // next, and opens the path itself for any answer that is not a picture: every kind gets one.
    if (type == QTextDocument::ImageResource) {
        const QImage trouvee = image(nom);
        if (!trouvee.isNull())
            return trouvee;
    }
    return m_vide;
}

QImage FenetreAide::image(const QUrl &nom)
{
    if (m_dossier.isEmpty())
        return {};
    QString chemin;
    if (nom.scheme().isEmpty())
        chemin = nom.path();
    else if (nom.isLocalFile() && nom.host().isEmpty())
        chemin = nom.toLocalFile();
    if (chemin.isEmpty())
        return {};
    // Links are followed to their end before anything is decided, so none leads out.
    const QString reel = QFileInfo(QDir(m_dossier).filePath(chemin)).canonicalFilePath();
    if (!reel.startsWith(m_dossier))
        return {};
    const auto connue = m_images.constFind(reel);
    if (connue != m_images.constEnd())
        return *connue;

    QImage image;
    const QFileInfo info(reel);
    if (info.isFile() && info.size() <= std::min(ImageTailleMax, m_budget)) {
        if (const std::optional<QByteArray> octets = m_lecteur.lire(reel, ImageTailleMax)) {
            m_budget -= octets->size();
            QBuffer tampon;
            tampon.setData(*octets);
            QImageReader lecteur(&tampon);
            // Formats whose header tells the size that decoding will take; the size is checked
            // before a single pixel is decoded.
            static const QSet<QByteArray> formats {"png", "jpeg", "bmp", "gif"};
            const QSize taille = lecteur.size();
            const qint64 memoire = qint64(taille.width()) * taille.height() * 4;
            if (formats.contains(lecteur.format()) && taille.isValid()
                && taille.width() <= ImageCoteMax && taille.height() <= ImageCoteMax
                && memoire <= m_budget) {
                image = lecteur.read();
                m_budget -= memoire;
                if (image.size() != taille)
                    image = {};
            }
        }
    }
    m_images.insert(reel, image);
    return image;
}

void FenetreAide::suivreLien(const QUrl &lien)
{
    // Only the anchors inside the page lead anywhere.
    if (lien.isRelative() && lien.path().isEmpty() && lien.hasFragment())
        scrollToAnchor(lien.fragment());
}
