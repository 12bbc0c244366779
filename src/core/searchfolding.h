#pragma once

#include <QString>
#include <QStringView>

// The one form in which the app compares a merchant's search with the texts of a list, so that
// the spellings an Arabic keyboard and its writers mix find each other: every alef with a hamza
// or a madda, and the wasla alef, is the bare alef; alef maqsura is yaa; taa marbuta is haa;
// the diacritics, the superscript alef and the tatweel are dropped; Arabic-Indic and Persian
// digits are the Latin ones; and Latin letters lose their case.
namespace SearchFolding {

QString fold(QStringView text);

} // namespace SearchFolding
