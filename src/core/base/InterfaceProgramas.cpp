#include "core/base/InterfaceProgramas.h"

namespace kelpo::core {

IProgramas* programasI = nullptr;

const std::array<TModulo, 10>& MODULOS() {
  static const std::array<TModulo, 10> modulos{{
      {QStringLiteral("GPE"), QStringLiteral("Gestão de pessoas")},
      {QStringLiteral("FP"), QStringLiteral("Folha de pagamento")},
      {QStringLiteral("SMT"), QStringLiteral("Segurança e medicina do trabalho")},
      {QStringLiteral("CS"), QStringLiteral("Cargos e salários")},
      {QStringLiteral("PTE"), QStringLiteral("Ponto eletrônico")},
      {QStringLiteral("SEL"), QStringLiteral("Recrutamento e seleção")},
      {QStringLiteral("BEN"), QStringLiteral("Gestão de benefício")},
      {QStringLiteral("TRE"), QStringLiteral("Treinamento e Desenvolvimento")},
      {QStringLiteral("GR"), QStringLiteral("Formatador de relatórios")},
      {MODULO_GERAL, QStringLiteral("Cadastros básicos")},
  }};
  return modulos;
}

}  // namespace kelpo::core
