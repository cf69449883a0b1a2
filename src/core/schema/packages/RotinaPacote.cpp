#include "core/schema/packages/RotinaPacote.h"

namespace kelpo::core::pacotes {

void adicionar(TPackage& pacote, const TRotina& rotina, const TValoresModelo& valores) {
  auto f = std::make_unique<TStoredFunction>(QString::fromLatin1(rotina.nome));
  const QString parametros = QString::fromUtf16(rotina.parametros).trimmed();
  if (!parametros.isEmpty()) f->addParametros(parametros);
  f->setReturnType(QString::fromUtf16(rotina.retorno));
  const QString variaveis = QString::fromUtf16(rotina.variaveis).trimmed();
  if (!variaveis.isEmpty()) f->addVariaveis(variaveis);
  f->addSQL(preencherModelo(rotina.corpo, valores));
  pacote.AddFunction(std::move(f), rotina.visibilidade);
}

}  // namespace kelpo::core::pacotes
