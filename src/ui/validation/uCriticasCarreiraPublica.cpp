#include "ui/validation/uCriticasCarreiraPublica.h"

#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "platform/db/Field.h"
#include "ui/validation/uCriticasApoio.h"

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

}  // namespace

void TCriticasCarreiraPublica::LoadRelacaoGrupoCampo() {
  for (const char* c : {"codigo", "nome", "dataLei", "tipoSituacaoGerada"})
    AddRelacaoGrupoCampo(QStringLiteral("Geral"), s(c));
}

bool TCriticasCarreiraPublica::Validate() {
  const QString codigo = QStringLiteral("codigo");
  if (livreNoRegistro(codigo) && GetTexto(codigo).isEmpty())
    AddErro(codigo, s("Código não informado"), "001");
  if (livreNoRegistro(codigo) && !GetTexto(codigo).isEmpty()) {
    int tamanho = GetField(codigo).Size();
    if (tamanho <= 0) {
      const auto dic = core::dicionarioPublicado();
      const core::TTabela* t = dic ? dic->getTabela(QStringLiteral("carreiras_publicas")) : nullptr;
      const core::TCampo* c = t ? t->getCampo(codigo) : nullptr;
      tamanho = c ? c->getTamanho() : 0;
    }
    if (codigoSoZeros(GetTexto(codigo), tamanho))
      AddErro(codigo, s("O código informado não é válido"), "002");
  }
  if (livreNoRegistro(codigo) && !GetTexto(codigo).isEmpty() &&
      FieldExists(QStringLiteral("tipoValidacao")) && GetTexto(QStringLiteral("tipoValidacao")) == u"0" &&
      existeRegistro(QStringLiteral("carreiras_publicas"), QStringLiteral("t.codigo = :codigo"),
                     {{QStringLiteral("codigo"), GetTexto(codigo)}}))
    AddErro(codigo, s("Já existe uma carreira pública com o código informado"), "004");
  if (livreNoRegistro(QStringLiteral("nome")) && GetTexto(QStringLiteral("nome")).isEmpty())
    AddErro(QStringLiteral("nome"), s("Nome não informado"), "003");
  if (livreNoRegistro(QStringLiteral("dataLei")) && IsEmpty(QStringLiteral("dataLei"), ccData))
    AddErro(QStringLiteral("dataLei"), s("Data da lei não informada ou inválida"), "005");
  if (livreNoRegistro(QStringLiteral("tipoSituacaoGerada")) &&
      GetTexto(QStringLiteral("tipoSituacaoGerada")).isEmpty())
    AddErro(QStringLiteral("tipoSituacaoGerada"), s("Situação gerada pela lei não informada"), "006");
  return TCriticasGeral::Validate();
}

}  // namespace kelpo::ui
