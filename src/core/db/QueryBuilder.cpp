#include "core/db/QueryBuilder.h"

#include "core/base/InterfaceProgramas.h"
#include "core/base/uExceptions.h"
#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/history/uTabelasHistoricas.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SqlParams.h"

#include <algorithm>
#include <optional>

namespace kelpo::core {
namespace {

bool isIdentChar(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

TAbstractTable* procurarTabela(const TDatabase* db, const QString& tableName) {
  const QString nome = tableName.toLower();
  if (db) {
    if (TTabela* t = db->getTabela(nome)) return t;
    if (TView* v = db->getView(nome)) return v;
  }
  throw EKelpoException(QStringLiteral("Tabela/view \"%1\" inexistente.").arg(tableName));
}

// Appends `texto` after a blank, as the builder joins its pieces.
void anexar(QString& destino, const QString& texto) {
  destino += QLatin1Char(' ') + texto;
}

// The condition of a value list; nothing for an empty list.
std::optional<TFragmentoSql> condicaoDaLista(const QString& campo, TInClause inClause,
                                             const QStringList* lista) {
  if (!lista) throw EArgumentoInvalido(QStringLiteral("A lista de valores deve ser informada"));
  if (lista->isEmpty()) return std::nullopt;
  return condicaoEmLista(campo, inClause, *lista);
}

// Applies `trocar` to each stretch of SQL code and keeps the literals,
// quoted names, comments and dollar-quoted bodies between them as they are.
template <typename Trocar>
QString trocarForaDeLiterais(const QString& sql, Trocar trocar) {
  QString out;
  out.reserve(sql.size());
  qsizetype inicio = 0;  // start of the code stretch not yet copied
  qsizetype i = 0;
  while (i < sql.size()) {
    const qsizetype fim = db::skipLiteralOrComment(sql, i);
    if (fim == i) {
      ++i;
      continue;
    }
    out += trocar(QStringView(sql).mid(inicio, i - inicio));
    out += QStringView(sql).mid(i, fim - i);
    inicio = i = fim;
  }
  out += trocar(QStringView(sql).mid(inicio));
  return out;
}

}  // namespace

QString lowerForaDeLiterais(const QString& sql) {
  return trocarForaDeLiterais(sql, [](QStringView codigo) { return codigo.toString().toLower(); });
}

QString standardize(const QString& sql) {
  return trocarForaDeLiterais(sql, [](QStringView codigo) {
    struct Troca {
      QLatin1String antigo, novo;
    };
    static const Troca kTrocas[] = {{QLatin1String("month("), QLatin1String("extract(month from ")},
                                    {QLatin1String("year("), QLatin1String("extract(year from ")},
                                    {QLatin1String("day("), QLatin1String("extract(day from ")}};
    QString out = codigo.toString();
    for (const Troca& t : kTrocas) {
      qsizetype pos = 0;
      while ((pos = out.indexOf(t.antigo, pos, Qt::CaseInsensitive)) >= 0) {
        if (pos > 0 && isIdentChar(out[pos - 1])) {
          pos += t.antigo.size();
          continue;
        }
        out.replace(pos, t.antigo.size(), t.novo);
        pos += t.novo.size();
      }
    }
    return out;
  });
}

TQueryBuilder::TQueryBuilder(const QString& tableName, const QString& alias, bool restricao) {
  iniciar(restricao);
  table.table = tabelaDoDicionario(tableName);
  table.alias = alias;
  ProcessosHistoricos = {QStringLiteral("fol")};
}

TQueryBuilder::TQueryBuilder(TQueryBuilder* builder, const QString& alias, bool restricao) {
  iniciar(restricao);
  table.builder = builder;
  table.alias = alias;
  table.table = builder ? builder->table.table : nullptr;
  if (builder) builder->owner = this;
  ProcessosHistoricos = {QStringLiteral("fol")};
}

TQueryBuilder::TQueryBuilder(bool restricao, bool useUnionAll) {
  iniciar(restricao);
  fUnion = true;
  fUnionAll = useUnionAll;
}

TQueryBuilder::~TQueryBuilder() = default;

void TQueryBuilder::iniciar(bool restricao) {
  comRestricao = restricao;
}

TAbstractTable* TQueryBuilder::getTableInstance(const QString& tableName) {
  return procurarTabela(dicionarioPublicado().get(), tableName);
}

TAbstractTable* TQueryBuilder::tabelaDoDicionario(const QString& tableName) {
  if (!fDicionario) fDicionario = dicionarioPublicado();
  return procurarTabela(fDicionario.get(), tableName);
}

void TQueryBuilder::addWhere(const QString& value) {
  anexar(where, value);
}

void TQueryBuilder::addWhere(const QString& condicao, const db::Params& valoresCondicao) {
  juntarValores(valores, valoresCondicao);
  addWhere(condicao);
}

void TQueryBuilder::addWhere(const QString& campo, TInClause inClause, const QStringList* lista) {
  if (const auto condicao = condicaoDaLista(campo, inClause, lista)) addWhere(*condicao);
}

void TQueryBuilder::addHaving(const QString& condicao) {
  anexar(havingCondition, condicao);
}

void TQueryBuilder::addHaving(const QString& condicao, const db::Params& valoresCondicao) {
  juntarValores(valores, valoresCondicao);
  addHaving(condicao);
}

void TQueryBuilder::addHaving(const QString& campo, TInClause inClause, const QStringList* lista) {
  if (const auto condicao = condicaoDaLista(campo, inClause, lista))
    addHaving(condicao->texto, condicao->valores);
}

void TQueryBuilder::addRestrictWhere(const QString& value, bool concat) {
  if (restrictWhere.isEmpty())
    restrictWhere = value;
  else
    restrictWhere += (concat ? QStringLiteral(" ") : QStringLiteral(" and ")) + value;
}

void TQueryBuilder::addRestrictWhere(const QString& condicao, const db::Params& valoresCondicao) {
  juntarValores(valores, valoresCondicao);
  addRestrictWhere(condicao);
}

void TQueryBuilder::addRestrictWhere(const QString& campo, TInClause inClause, const QStringList* lista) {
  const auto condicao = condicaoDaLista(campo, inClause, lista);
  if (!condicao) return;
  juntarValores(valores, condicao->valores);
  addRestrictWhere(condicao->texto, true);
}

db::Params TQueryBuilder::getValores() const {
  db::Params out;
  juntarValores(out, valores);
  juntarValores(out, valoresGerados);
  auto deOutro = [&out](const TQueryBuilder* outro) {
    if (outro) juntarValores(out, outro->getValores());
  };
  deOutro(table.builder);
  for (const TExJoin& j : joins) deOutro(j.join.builder);
  for (const auto& parte : fBuilders) deOutro(parte.get());
  return out;
}

QString TQueryBuilder::listaGerada(const QString& campo, const QStringList& lista) const {
  const TFragmentoSql condicao = condicaoEmLista(campo, icIn, lista);
  juntarValores(valoresGerados, condicao.valores);
  return condicao.texto;
}

void TQueryBuilder::setRestricao(bool restricao) {
  comRestricao = restricao;
  restrictWhere.clear();
}

void TQueryBuilder::addExtraWhere(const QString& value) {
  anexar(extraWhere, value);
}

void TQueryBuilder::addExtraOrderBy(const QString& value) {
  extraOrder = extraOrder.isEmpty() ? value : extraOrder + QLatin1Char(',') + value;
}

void TQueryBuilder::clearExtras() {
  extraWhere.clear();
  extraOrder.clear();
  extraLimit = 0;
}

void TQueryBuilder::addLeftJoin(const QString& tableName, const QString& alias, const QString& condition) {
  if (int(joins.size()) >= MAX_JOINS)
    throw EKelpoException(QStringLiteral("Limite de %1 joins excedido.").arg(MAX_JOINS));
  TExJoin j;
  j.join.table = tabelaDoDicionario(tableName);
  j.join.alias = alias;
  j.condition = condition;
  joins.push_back(j);
}

void TQueryBuilder::addLeftJoin(TQueryBuilder* builder, const QString& alias, const QString& condition) {
  if (int(joins.size()) >= MAX_JOINS)
    throw EKelpoException(QStringLiteral("Limite de %1 joins excedido.").arg(MAX_JOINS));
  TExJoin j;
  j.join.builder = builder;
  j.join.table = builder ? builder->table.table : nullptr;
  j.join.alias = alias;
  j.condition = condition;
  if (builder) builder->owner = this;
  joins.push_back(j);
}

void TQueryBuilder::addUnion(std::unique_ptr<TQueryBuilder> builder) {
  builder->owner = this;
  fBuilders.push_back(std::move(builder));
}

TQueryBuilder* TQueryBuilder::GetUnion(int unionPos) const {
  if (unionPos < 0 || unionPos >= int(fBuilders.size())) return nullptr;
  return fBuilders[size_t(unionPos)].get();
}

void TQueryBuilder::setParameter(int index, const rtl::Variant& value, rtl::TFieldType datatype) {
  if (index < 0) return;
  if (index >= int(parameters.size())) parameters.resize(size_t(index) + 1);
  parameters[size_t(index)] = {datatype, value};
}

void TQueryBuilder::setProcessoHistorico(const QString& processo, bool paramIsField) {
  fProcHistoricoIsField = paramIsField;
  if (processo.isEmpty()) return;
  ProcessosHistoricos = {processo};
}

void TQueryBuilder::setProcessosHistoricos(const QStringList& processos) {
  if (!processos.isEmpty()) ProcessosHistoricos = processos;
}

QString TQueryBuilder::getAlias(const QString& tableName) const {
  const QString nome = tableName.toLower();
  if (table.table && table.table->getNome().toLower() == nome) return table.alias;
  for (const TExJoin& j : joins)
    if (j.join.table && !j.join.builder && j.join.table->getNome().toLower() == nome) return j.join.alias;
  return {};
}

IField* TQueryBuilder::getField(const QString& fieldName) const {
  const qsizetype ponto = fieldName.indexOf(QLatin1Char('.'));
  if (ponto < 0) return table.table ? table.table->getField(fieldName) : nullptr;
  const QString prefixo = fieldName.left(ponto), nome = fieldName.mid(ponto + 1);
  if (prefixo.compare(table.alias, Qt::CaseInsensitive) == 0)
    return table.table ? table.table->getField(nome) : nullptr;
  for (const TExJoin& j : joins)
    if (prefixo.compare(j.join.alias, Qt::CaseInsensitive) == 0)
      return j.join.table ? j.join.table->getField(nome) : nullptr;
  return nullptr;
}

void TQueryBuilder::calcularCompetencia() {
  lCompetenciaAtual = true;
  anoHistorico = 0;
  mesHistorico = 0;
  if (!modoHistorico) return;
  // The parts of a union read the month on their own: the union itself never computes it.
  if (owner && !owner->fUnion) {
    lCompetenciaAtual = owner->lCompetenciaAtual;
    modoHistorico = owner->modoHistorico;
    anoHistorico = owner->anoHistorico;
    mesHistorico = owner->mesHistorico;
  } else {
    const TContexto& ctx = contextoAtual();
    const bool ponto = programasI && programasI->getSiglaModuloAtual() == QLatin1String("PTE");
    if (TCompetencia* modulo = ponto ? ctx.competenciaPonto : ctx.competenciaFolha) {
      lCompetenciaAtual = modulo->isCompetenciaAtual(fConexaoInterna);
      anoHistorico = modulo->getAno();
      mesHistorico = modulo->getMes();
    }
  }
  if (competenciaHistorica) {
    const int ano = competenciaHistorica->getAno(), mes = competenciaHistorica->getMes();
    if (lCompetenciaAtual && (ano < anoHistorico || (ano == anoHistorico && mes < mesHistorico)))
      lCompetenciaAtual = false;
    modoHistorico = competenciaHistorica->hasDadosHistoricos(
        fProcHistoricoIsField ? nullptr : &ProcessosHistoricos, fConexaoInterna);
    anoHistorico = ano;
    mesHistorico = mes;
  }
}

QString TQueryBuilder::nomeFonte(TAbstractTable* tabela, QString& hist) const {
  hist.clear();
  const QString nome = tabela->getNome();
  if (!modoHistorico || lCompetenciaAtual) return nome;
  hist = getTabelaHistorica(nome);
  return hist.isEmpty() ? nome : hist;
}

QString TQueryBuilder::condicaoHistorica(const QString& p) const {
  const QString texto = p + QStringLiteral("hist_ano = ") + QString::number(anoHistorico) +
                        QStringLiteral(" and ") + p + QStringLiteral("hist_mes = ") +
                        QString::number(mesHistorico) + QStringLiteral(" and ");
  const QString processo = p + QStringLiteral("hist_processo");
  // A process given as a column of the statement is compared as written.
  if (fProcHistoricoIsField && ProcessosHistoricos.size() == 1)
    return texto + processo + QStringLiteral(" = ") + ProcessosHistoricos.first();
  return texto + listaGerada(processo, ProcessosHistoricos);
}

void TQueryBuilder::restringirTabela(TAbstractTable* tabela, const QString& alias, QString& texto) const {
  IUsuarioLogado* usuario = contextoAtual().usuario;
  const QString nome = tabela->getNome().toLower();
  const QString prefixo = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
  auto restringir = [&](const QString& coluna, const QStringList& lista) {
    if (!tabela->getField(coluna)) return;
    const QString campo = prefixo + coluna;
    const QString cond = QStringLiteral("( ") + listaGerada(campo, lista) + QStringLiteral(" or ") + campo +
                         QStringLiteral(" is null )");
    texto = texto.isEmpty() ? cond : texto + QStringLiteral(" and ") + cond;
  };
  auto porChavesEstrangeiras = [&](const QString& referida, const QString& propria,
                                   const QStringList& lista) {
    auto* t = dynamic_cast<TTabela*>(tabela);
    if (!t) return;
    for (const TForeignKey& fk : t->getForeignKeys()) {
      if (!fk.Referencia.Tabela || fk.Referencia.Tabela->getNome().toLower() != referida) continue;
      for (const QString& c : fk.Campos)
        if (c.toUpper() != propria.toUpper()) restringir(c, lista);
    }
  };
  const QStringList hierarquias = usuario->getListaHierarquias();
  if (!hierarquias.isEmpty()) {
    if (nome == QLatin1String("hierarquias")) {
      restringir(QStringLiteral("codigo"), hierarquias);
    } else {
      const QStringList lista =
          nome == QLatin1String("lotacoes_tributarias") ? usuario->getListaHierarquiasLotacao() : hierarquias;
      restringir(QStringLiteral("codHierarquia"), lista);
      porChavesEstrangeiras(QStringLiteral("hierarquias"), QStringLiteral("codHierarquia"), lista);
    }
  }
  const QStringList departamentos = usuario->getListaDepartamentos();
  if (!departamentos.isEmpty()) {
    if (nome == QLatin1String("departamentos")) {
      restringir(QStringLiteral("codigo"), departamentos);
    } else {
      restringir(QStringLiteral("codDepartamento"), departamentos);
      porChavesEstrangeiras(QStringLiteral("departamentos"), QStringLiteral("codDepartamento"),
                            departamentos);
    }
  }
}

// Only tables named in this statement are restricted here: a sub-select
// restricts its own tables when it is produced, where its aliases are visible.
QString TQueryBuilder::restricaoUsuario() const {
  IUsuarioLogado* usuario = contextoAtual().usuario;
  if (!comRestricao || fUnion || !usuario || !usuario->restricoesAtivas() || !table.table) return {};
  QString texto;
  if (!table.builder) restringirTabela(table.table, table.alias, texto);
  for (const TExJoin& j : joins)
    if (!j.join.builder && j.join.table) restringirTabela(j.join.table, j.join.alias, texto);
  return texto;
}

QString TQueryBuilder::corpo(bool& leuHistorico) {
  calcularCompetencia();
  QString sql = QStringLiteral("select ") + (fFieldsToLower ? lowerForaDeLiterais(fields) : fields) +
                QStringLiteral(" from ");
  cTabelaHist.clear();
  if (table.builder) {
    if (!table.builder->fConexaoInterna) table.builder->fConexaoInterna = fConexaoInterna;
    sql += QLatin1Char('(') + table.builder->getInstruction() + QLatin1Char(')');
  } else {
    sql += nomeFonte(table.table, cTabelaHist);
  }
  cAliasTable.clear();
  if (!table.alias.isEmpty()) {
    sql += QLatin1Char(' ') + table.alias;
    cAliasTable = table.alias + QLatin1Char('.');
  }
  for (TExJoin& j : joins) {
    sql += QStringLiteral(" left join ");
    QString histJoin;
    if (j.join.builder) {
      if (!j.join.builder->fConexaoInterna) j.join.builder->fConexaoInterna = fConexaoInterna;
      sql += QLatin1Char('(') + j.join.builder->getInstruction() + QLatin1Char(')');
    } else {
      sql += nomeFonte(j.join.table, histJoin);
    }
    const QString aliasJoin = j.join.alias.isEmpty() ? QString() : j.join.alias + QLatin1Char('.');
    if (!j.join.alias.isEmpty()) sql += QLatin1Char(' ') + j.join.alias;
    sql += QStringLiteral(" on ") + j.condition;
    if (!histJoin.isEmpty()) sql += QStringLiteral(" and ") + condicaoHistorica(aliasJoin);
  }
  leuHistorico = !cTabelaHist.isEmpty();
  return sql;
}

QString TQueryBuilder::acabamento(QString sql, bool leuHistorico) {
  QString restricao = restrictWhere;
  const QString doUsuario = restricaoUsuario();
  if (!doUsuario.isEmpty())
    restricao = restricao.isEmpty() ? doUsuario : restricao + QStringLiteral(" and ") + doUsuario;

  const bool temCondicao =
      !where.trimmed().isEmpty() || !extraWhere.trimmed().isEmpty() || !restricao.trimmed().isEmpty();
  if (temCondicao || leuHistorico) sql += QStringLiteral(" where");
  bool escreveu = false;
  for (const QString* c : {&where, &extraWhere, &restricao}) {
    if (c->trimmed().isEmpty()) continue;
    if (escreveu) sql += QStringLiteral(" and");
    sql += QStringLiteral(" (") + *c + QLatin1Char(')');
    escreveu = true;
  }
  if (leuHistorico) {
    if (escreveu) sql += QStringLiteral(" and");
    sql += QLatin1Char(' ') + condicaoHistorica(cAliasTable);
  }
  if (!group.isEmpty()) {
    sql += QStringLiteral(" group by ") + (fFieldsToLower ? lowerForaDeLiterais(group) : group);
    if (!havingCondition.trimmed().isEmpty())
      sql += QStringLiteral(" having ") +
             (fFieldsToLower ? lowerForaDeLiterais(havingCondition) : havingCondition);
  }
  if (!order.isEmpty()) {
    sql += QStringLiteral(" order by ") + lowerForaDeLiterais(order);
    if (!extraOrder.isEmpty()) sql += QLatin1Char(',') + lowerForaDeLiterais(extraOrder);
  } else if (!extraOrder.isEmpty()) {
    sql += QStringLiteral(" order by ") + lowerForaDeLiterais(extraOrder);
  }
  if (std::max(limit, extraLimit) > 0) {
    const int n = extraLimit >= 1 ? extraLimit : limit;
    sql = QStringLiteral("select * from (") + sql + QStringLiteral(") lim limit ") + QString::number(n);
  }
  return standardize(sql);
}

QString TQueryBuilder::getInstructionUnion() {
  if (fBuilders.empty())
    throw EKelpoException(QStringLiteral("Não pode ser feito union de menos de dois builders"));
  QString sql;
  for (size_t i = 0; i < fBuilders.size(); ++i) {
    TQueryBuilder* parte = fBuilders[i].get();
    if (!parte->fConexaoInterna) parte->fConexaoInterna = fConexaoInterna;
    if (i > 0) sql += fUnionAll ? QStringLiteral(" union all ") : QStringLiteral(" union ");
    sql += QLatin1Char('(') + parte->getInstruction() + QLatin1Char(')');
  }
  return sql;
}

QString TQueryBuilder::getInstruction() {
  valoresGerados = db::Params();
  if (fUnion) {
    QString uniao = getInstructionUnion();
    // Conditions and grouping given to the union itself apply to the whole of it.
    if (!where.trimmed().isEmpty() || !extraWhere.trimmed().isEmpty() || !restrictWhere.trimmed().isEmpty() ||
        !group.isEmpty())
      uniao = QStringLiteral("select * from (") + uniao + QStringLiteral(") u");
    return acabamento(uniao, false);
  }
  bool leuHistorico = false;
  QString sql = corpo(leuHistorico);
  return acabamento(sql, leuHistorico);
}

std::unique_ptr<db::Query> TQueryBuilder::CreateQuery(bool abrirDataSet) {
  return CreateQuery(nullptr, {}, abrirDataSet);
}

std::unique_ptr<db::Query> TQueryBuilder::CreateQuery(db::DataSet* datasource,
                                                      const std::vector<rtl::TFieldType>& tipos,
                                                      bool abrirDataSet) {
  if (!fConexaoInterna) fConexaoInterna = &getConnection();
  auto q = std::make_unique<db::Query>(*fConexaoInterna);
  q->SetSQL(getInstruction());
  const db::Params nomeados = getValores();
  // Types go by marker: the markers of named values keep their values as
  // they are; the others count as the positional parameters.
  std::vector<rtl::Variant::Type> tiposQuery;
  size_t x = 0;
  for (const QString& marca : db::cachedSqlParams(q->SQL())->names) {
    if (nomeados.contains(marca)) {
      tiposQuery.push_back(rtl::Variant::Type::Null);
      continue;
    }
    const rtl::TFieldType tipo = x < parameters.size() ? parameters[x].datatype
                               : x < tipos.size()      ? tipos[x]
                                                       : rtl::TFieldType::ftUnknown;
    tiposQuery.push_back(rtl::variantTypeOf(tipo));
    ++x;
  }
  for (const TExParam& p : parameters) q->Parameters().add(p.value);
  for (int i = 0; i < nomeados.size(); ++i) {
    if (nomeados.isArrayAt(i))
      q->Parameters().setArray(nomeados.nameAt(i), nomeados.arrayAt(i));
    else
      q->Parameters().set(nomeados.nameAt(i), nomeados.valueAt(i));
  }
  q->SetParamTypes(std::move(tiposQuery));
  if (datasource) q->SetMasterSource(datasource);
  q->SetReadOnly(fReadOnly);
  q->SetEnableBCD(fHabilitarBCD);
  if (abrirDataSet) q->Open();
  return q;
}

}  // namespace kelpo::core
