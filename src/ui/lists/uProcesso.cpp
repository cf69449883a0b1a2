#include "ui/lists/uProcesso.h"

#include "core/util/Item.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "ui/lists/putFP.h"

namespace kelpo::ui {

namespace {
QString campoTexto(const db::DataSet& c, const char* nome) {
  const db::Field* f = c.FindField(QString::fromLatin1(nome));
  return f ? f->AsString() : QString();
}
}  // namespace

TProcesso::TProcesso(const db::DataSet& c)
    : id(c.FieldByName(QStringLiteral("id")).AsInteger()),
      processo(c.FieldByName(QStringLiteral("processo")).AsString()),
      tipoFolhaComplementar(campoTexto(c, "tipoFolhaComplementar")),
      idGrupoPagamento(c.FieldByName(QStringLiteral("idGrupoPagamento")).AsInteger()),
      nomeGrupo(campoTexto(c, "nome")),
      dataInicio(c.FieldByName(QStringLiteral("dataInicio")).AsDateTime()),
      dataFim(c.FieldByName(QStringLiteral("dataFim")).AsDateTime()),
      dataPagamento(c.FieldByName(QStringLiteral("dataPagamento")).AsDateTime()) {}

QString TProcesso::getDescricaoProcesso() const {
  rtl::TStringList calculos;
  putCalculos(calculos);
  const QString descricao = core::getDescricao(processo.left(3), &calculos);
  return descricao.isEmpty() ? processo : descricao;
}

QString textoInicio(rtl::TDateTime inicio, rtl::TDateTime fim) {
  int ai, mi, di, af, mf, df;
  rtl::DecodeDate(inicio, ai, mi, di);
  rtl::DecodeDate(fim, af, mf, df);
  if (ai == af && mi == mf) return rtl::FormatDateTime(u"dd", inicio);
  return rtl::FormatDateTime(rtl::FormatSettings().ShortDateFormat, inicio);
}

QString mesPagamento(rtl::TDateTime data) {
  int a, m, d;
  rtl::DecodeDate(data, a, m, d);
  return rtl::FormatSettings().ShortMonthNames[m - 1] + QLatin1Char('/') + QString::number(a);
}

}  // namespace kelpo::ui
