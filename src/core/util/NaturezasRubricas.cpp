#include "core/util/NaturezasRubricas.h"

#include <QStringList>

namespace kelpo::core {

const std::vector<std::pair<QString, QString>>& NAT_RUBRICAS() {
  static const std::vector<std::pair<QString, QString>> tabela = [] {
    static const std::pair<const char*, const char*> kPorNatureza[] = {
        {"9901", "RPPN RPPF RPP3 PSNO PSFE PS13"},
        {"9902", "FGBA"},
        {"9903", "IRPL IRRO IRLN IRLF IRL3"},
        {"9904", "FGRE"},
        {"9905", "SMIL"},
        {"9908", "FGNO FG13"},
        {"9930", "BLAD"},
        {"9932", "FGAN FGA3"},
        {"9938", "D65N D653"},
        {"9950", "BHCR SBHC"},
        {"9951", "BHDB SBHD"},
        {"9989",
         "FGMU FGMC FG3A FG3C R65N R653 FGRI CIRF CINF CABF COUF RIRT RCPT PRNO PR13 FRNO FR13 PRVN DSNO "
         "DSFE DS13 DLNO DLFE DL13"},
        {"1016", "CPIS"},
        {"4051", "LM13 LMC3 CLM3"},
        {"9223", "CP48"},
        {"9224", "CP66"},
        {"9225", "CP65"},
    };
    std::vector<std::pair<QString, QString>> linhas;
    for (const auto& [natureza, eventos] : kPorNatureza)
      for (const QString& evento : QString::fromLatin1(eventos).split(u' '))
        linhas.emplace_back(evento, QString::fromLatin1(natureza));
    return linhas;
  }();
  return tabela;
}

}  // namespace kelpo::core
