#include "ui/folha/Situacoes.h"

#include "core/db/uConnection.h"
#include "core/dictionary/SqlLiteral.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"

namespace kelpo::ui::folha {

TSituacoesGerais::TSituacoesGerais() {
  add(QStringLiteral("ATIVO"), QStringLiteral("Ativo"));
  addReferencia(QStringLiteral("ATIVO"), QStringLiteral("00"));
  add(QStringLiteral("FERIAS"), QStringLiteral("Férias/Recesso"));
  db::Connection& c = core::getConnection();
  for (const db::Row& l : c.Query(QStringLiteral("select codigo from tabela_movimentacoes"
                                                 " where caracteristica in ('G', 'E') order by codigo"))
                              .rows)
    addReferencia(QStringLiteral("FERIAS"), l[0].toString());
  add(QStringLiteral("RESCISAO"), QStringLiteral("Rescisão/Término contrato"));
  for (const db::Row& l : c.Query(QStringLiteral("select distinct codSituacao from tabela_movimentacoes"
                                                 " where caracteristica in ('R', 'T') order by codSituacao"))
                              .rows)
    addReferencia(QStringLiteral("RESCISAO"), l[0].toString());
  add(QStringLiteral("LICENCA"), QStringLiteral("Licença"));
  addReferencia(QStringLiteral("LICENCA"), QStringLiteral("04"));
  add(QStringLiteral("AFASTADO"), QStringLiteral("Afastado"));
  addReferencia(QStringLiteral("AFASTADO"), QStringLiteral("03"));
}

QString clausulaIn(const QStringList& valores) {
  QStringList citados;
  for (const QString& v : valores) citados << core::sqlLiteral(v);
  return QLatin1Char('(') + citados.join(QLatin1Char(',')) + QLatin1Char(')');
}

std::unique_ptr<db::MemDataSet> criarTabelaSituacoes(const TSituacoesGerais& situacoes) {
  auto ds = std::make_unique<db::MemDataSet>();
  ds->AddField(QStringLiteral("selecionado"), rtl::Variant::Type::Boolean);
  ds->AddField(QStringLiteral("clausulaIn"), rtl::Variant::Type::String, 150);
  ds->AddField(QStringLiteral("codigo"), rtl::Variant::Type::String, 30);
  ds->AddField(QStringLiteral("situacao"), rtl::Variant::Type::String, 25);
  ds->CreateDataSet();
  for (const auto& s : situacoes.referencia()) {
    if (s->referenciada().isEmpty()) continue;
    ds->Append();
    ds->FieldByName(QStringLiteral("selecionado")).SetValue(false);
    ds->FieldByName(QStringLiteral("clausulaIn")).SetValue(clausulaIn(s->referenciada()));
    ds->FieldByName(QStringLiteral("codigo")).SetValue(s->getCodigo());
    ds->FieldByName(QStringLiteral("situacao")).SetValue(s->getNome());
    ds->Post();
  }
  return ds;
}

}  // namespace kelpo::ui::folha
