// The lists of putGeral read from the database, and the check of the
// mandatory fields configured per screen.
#include "core/base/InterfaceProgramas.h"
#include "core/base/uFuncoesExtras.h"
#include "core/db/QueryBuilder.h"
#include "core/dictionary/Campo.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/FormatSettings.h"
#include "ui/lists/ListaCodigos.h"
#include "ui/lists/putGeral.h"

namespace kelpo::ui {

namespace {

QString mesAno(int mes, int ano) {
  return QStringLiteral("%1/%2").arg(rtl::FormatSettings().LongMonthNames[mes - 1]).arg(ano);
}

bool vazio(const db::Field& f) {
  if (f.IsNull()) return true;
  return f.DataType() == rtl::Variant::Type::String && f.AsString().trimmed().isEmpty();
}

}  // namespace

void putMotivosAlteracaoSalarial(rtl::TStringList& items) {
  core::TQueryBuilder b(QStringLiteral("cs_tabela_motivos"), QStringLiteral("m"), false);
  b.setFields(QStringLiteral("m.id, m.nome, m.dissidioColetivo, m.base_promocao_automatica"));
  b.setOrderBy(QStringLiteral("m.nome"));
  auto q = b.CreateQuery();
  for (; !q->Eof(); q->Next()) {
    QString texto = q->Fields(1).AsString();
    if (q->Fields(2).AsString() == u"1") texto += QStringLiteral(" (Diss. Col.)");
    if (q->Fields(3).AsString() == u"1") texto += QStringLiteral(" (Base promoção/progressão)");
    adicionarItem(items, texto, q->Fields(0).AsString(), texto);
  }
}

void putNacionalidades(rtl::TStringList& items) {
  core::TQueryBuilder b(QStringLiteral("tabela_paises"), QStringLiteral("t"), false);
  b.setFields(QStringLiteral("t.id, t.cod_esocial, t.nome"));
  b.setOrderBy(QStringLiteral("t.cod_esocial"));
  auto q = b.CreateQuery();
  for (; !q->Eof(); q->Next()) {
    const QString nome = q->Fields(2).AsString().trimmed();
    adicionarItem(items, q->Fields(1).AsString().trimmed() + QStringLiteral(" - ") + nome,
                  q->Fields(0).AsString().trimmed(), nome);
  }
}

void putRequisicoes(rtl::TStringList& items, const QString& cargo) {
  if (!core::programasI || !core::programasI->temModuloAtivo(QStringLiteral("SEL"))) return;
  core::TQueryBuilder b(QStringLiteral("sel_requisicoes"), QStringLiteral("s"), false);
  b.setFields(QStringLiteral("s.id, p.nome, s.datarequisicao"));
  b.addLeftJoin(QStringLiteral("pessoas"), QStringLiteral("p"),
                QStringLiteral("p.id = s.idpessoaresponsavel"));
  if (!cargo.isEmpty())
    b.addWhere(QStringLiteral("s.codcargo = :cargo"), db::Params().set(QStringLiteral("cargo"), cargo));
  auto q = b.CreateQuery();
  for (; !q->Eof(); q->Next()) {
    const QString texto = q->Fields(2).AsString() + QStringLiteral(" - ") + q->Fields(1).AsString();
    adicionarItem(items, texto, q->Fields(0).AsString(), texto);
  }
}

void putCompetencias(rtl::TStringList& lista, bool todas, bool com13) {
  core::TQueryBuilder b(QStringLiteral("competencias"), QStringLiteral("c"), false);
  b.setFields(QStringLiteral("c.id, c.mes, c.ano"));
  b.setOrderBy(QStringLiteral("c.ano desc, c.mes desc"));
  auto q = b.CreateQuery();
  core::freeListItems(lista);
  if (todas) adicionarTodasSemObjeto(lista);
  for (; !q->Eof(); q->Next()) {
    const int mes = q->Fields(1).AsInteger(), ano = q->Fields(2).AsInteger();
    if (mes < 1 || mes > 12) continue;
    if (com13 && mes == 12) {
      const QString texto = QStringLiteral("13º Salário/%1").arg(ano);
      adicionarItem(lista, texto, QStringLiteral("-1"), texto);
    }
    const QString texto = mesAno(mes, ano);
    adicionarItem(lista, texto, q->Fields(0).AsString(), texto);
  }
}

void putTiposLogradouros(rtl::TStringList& items, bool exibeCodigo) {
  core::TQueryBuilder b(QStringLiteral("tipo_logradouro"), QStringLiteral("t"), false);
  b.setFields(QStringLiteral("t.codigo, t.descricao"));
  b.setOrderBy(QStringLiteral("t.descricao"));
  auto q = b.CreateQuery();
  for (; !q->Eof(); q->Next()) {
    const QString codigo = q->Fields(0).AsString(), descricao = q->Fields(1).AsString();
    const QString texto = exibeCodigo ? codigo + QStringLiteral(" - ") + descricao : descricao;
    adicionarItem(items, texto, codigo, texto);
  }
}
void putTiposLogradouros(rtl::TStringList& items) {
  putTiposLogradouros(items, false);
}

void putCamposTelasParametros(rtl::TStringList& items, const QString& tabela,
                              const TDicasRotulos& dicasRotulos) {
  core::freeListItems(items);
  if (!dicasRotulos) return;
  const std::shared_ptr<const core::TDatabase> dicionario = core::dicionarioPublicado();
  const core::TTabela* t = dicionario ? dicionario->getTabela(tabela) : nullptr;
  if (!t) return;
  const QStringList dicas = dicasRotulos();
  QSet<QString> marcados;
  for (const QString& d : dicas) marcados.insert(d.toLower());
  const core::TCampos& campos = t->getCampos();
  for (int x = 0; x < int(campos.size()); ++x) {
    const core::TCampo* c = campos[x];
    if (!c->isNull()) continue;
    const QString nome = c->getNome(true);
    if (!marcados.contains(nome)) continue;
    adicionarItem(items, nome + QStringLiteral(" (") + c->getDescricao() + QLatin1Char(')'),
                  QString::number(x), nome);
  }
}

void putValidarCamposObrigatorios(rtl::TStringList& erros, const QString& rotina, db::DataSet& ds,
                                  const QString& campos_ignorados, const QString& campoAValidar,
                                  const QString& tabela) {
  core::TQueryBuilder b(QStringLiteral("camposobrigatorios"), QStringLiteral("c"), false);
  b.setFields(QStringLiteral("c.campo"));
  db::Params valores;
  valores.set(QStringLiteral("rotina"), rotina);
  QString condicao = QStringLiteral("c.rotina = :rotina");
  if (!campoAValidar.isEmpty()) {
    condicao += QStringLiteral(" and c.campo = :campo");
    valores.set(QStringLiteral("campo"), campoAValidar);
  }
  b.addWhere(condicao, valores);
  auto q = b.CreateQuery();
  QSet<QString> ignorados;
  for (const QString& n : campos_ignorados.split(QLatin1Char(';'))) ignorados.insert(n.trimmed().toLower());
  const std::shared_ptr<const core::TDatabase> dicionario = core::dicionarioPublicado();
  const core::TTabela* t = dicionario ? dicionario->getTabela(tabela) : nullptr;
  for (; !q->Eof(); q->Next()) {
    const QString campo = q->Fields(0).AsString();
    const db::Field& f = ds.FieldByName(campo);
    if (!vazio(f) || ignorados.contains(campo.toLower())) continue;
    const core::TCampo* descrito = t ? t->getCampo(campo) : nullptr;
    erros.Add((descrito ? descrito->getDescricao() : campo) + QStringLiteral(" não informado"));
  }
}

}  // namespace kelpo::ui
