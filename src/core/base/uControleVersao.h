// Version texts read as four numbers and compared.
#pragma once

#include <QString>
#include <QStringView>

namespace kelpo::core {

struct TRecVersao {
  int versao = 0;
  int release = 0;
  int patch = 0;
  int build = 0;
};

// "3.1.x.7" -> 3, 1, 0, 7: digits between dots, anything else skipped.
TRecVersao getVersao(QStringView versaoFormatada);
// "2.45.3 Build 12" -> "2.45.3.1012", " Beta 7" -> ".2007", " RC 5 " -> ".5".
QString getVersionOnlyNumber(QStringView versao);
bool versaoMenorQue(const TRecVersao& a, int versao, int release, int patch, int build);
bool versaoMenorQue(const TRecVersao& a, const TRecVersao& b);
bool versaoIgualA(const TRecVersao& a, int versao, int release, int patch, int build);

// The build kind a build number encodes: "" (0), " RC n" (1-999),
// " Build n-1000", " Beta n-2000"; from 3000 up, `acima` (" RC n" or nothing).
QString sufixoBuild(int build, bool rcAcimaDe3000);

}  // namespace kelpo::core
