// Quoting untrusted text in a one-line message.
#include "socle/citation.h"

namespace citation {

QString citer(QStringView brut)
{
    QString sortie;
    qsizetype caracteres = 0;
    for (qsizetype i = 0; i < brut.size(); ++i) {
        // Counts characters read, not written: an escape counts as one, so the result can be
        // longer than the limit. Exactly 80 pass uncut; an 81st brings the ellipsis.
        if (caracteres == LongueurMax) {
            sortie += u'…';
            break;
        }
        ++caracteres;
        const QChar c = brut[i];
        // A surrogate pair counts as one character and is copied whole, so the cut never splits
        // it. A lone half falls through to the category test and is escaped.
        if (c.isHighSurrogate() && i + 1 < brut.size() && brut[i + 1].isLowSurrogate()) {
            sortie += c;
            sortie += brut[++i];
            continue;
        }
        switch (c.unicode()) {
        case u'\n':
            sortie += QStringLiteral("\\n");
            continue;
        case u'\r':
            sortie += QStringLiteral("\\r");
            continue;
        case u'\t':
            sortie += QStringLiteral("\\t");
            continue;
        case u'\x1b':
            sortie += QStringLiteral("\\e");
            continue;
        default:
            break;
        }
        const auto categorie = c.category();
        if (categorie == QChar::Other_Control || categorie == QChar::Other_Format
            || categorie == QChar::Other_Surrogate || categorie == QChar::Separator_Line
            || categorie == QChar::Separator_Paragraph)
            sortie += QStringLiteral("\\u{%1}").arg(uint(c.unicode()), 4, 16, QLatin1Char(u'0'));
        else
            sortie += c;
    }
    return sortie;
}

} // namespace citation
