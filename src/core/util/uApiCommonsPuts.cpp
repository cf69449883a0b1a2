#include "core/util/uApiCommonsPuts.h"

#include "core/util/Item.h"

#include <array>

namespace kelpo::core {

void PutStatusProcAsync(rtl::TStringList& lista) {
  static const std::array<QString, 6> kNomes{u"psQueued"_qs,   u"psRunning"_qs, u"psCanceled"_qs,
                                             u"psFinished"_qs, u"psError"_qs,   u"psInterrupted"_qs};
  for (int i = 0; i < int(kNomes.size()); ++i) {
    const QString codigo = QString::number(i);
    lista.AddObject(codigo, std::shared_ptr<TItemBase>(std::make_shared<TItem>(codigo, kNomes[size_t(i)])));
  }
}

void PutReinicioProcAsync(rtl::TStringList& lista) {
  const std::array<std::pair<QString, QString>, 2> kItens{
      {{u"0"_qs, u"Não permite reinício"_qs}, {u"1"_qs, u"Permite reinício"_qs}}};
  for (const auto& [codigo, nome] : kItens)
    lista.AddObject(nome, std::shared_ptr<TItemBase>(std::make_shared<TItem>(codigo, nome)));
}

}  // namespace kelpo::core
