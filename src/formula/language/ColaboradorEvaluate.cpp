#include "formula/language/ColaboradorEvaluate.h"

#include "core/db/FragmentoSql.h"
#include "core/db/QueryBuilder.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "formula/language/ChavesGrupoPagamento.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QHash>

namespace kelpo::formula {

using rtl::Currency;
using rtl::Variant;

namespace {

const QString GRUPOS = QStringLiteral("fp_grupos_pagamento");

Currency moneyOf(const db::DataSet& dataSet, const char* campo) {
  const db::Field* f = dataSet.FindField(QString::fromLatin1(campo));
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

QString textOf(const db::DataSet& dataSet, const char* campo) {
  const db::Field* f = dataSet.FindField(QString::fromLatin1(campo));
  return f ? f->AsString() : QString();
}

// a / b at two decimals, half away from zero; 0 when it cannot be done.
Currency divididoEmCentavos(Currency a, Currency b) {
  try {
    return (a / b).rounded(2, Currency::Rounding::HalfAwayFromZero);
  } catch (const std::exception&) {
    return Currency();
  }
}

// The field of the in-memory group row a dictionary column becomes; false for
// types the row does not carry.
bool campoDoTipo(const core::TCampo& coluna, db::FieldDef& def) {
  using T = Variant::Type;
  def.name = coluna.getNome();
  switch (coluna.getTipo()) {
    case core::tcChar:
    case core::tcVarchar:
      def.type = T::String, def.size = coluna.getTamanho();
      return true;
    case core::tcText:
      def.type = T::String, def.size = 0;
      return true;
    case core::tcInt:
    case core::tcLongInt:
    case core::tcAutoInt:
    case core::tcAutoLongInt:
      def.type = T::Integer;
      return true;
    case core::tcTime:
    case core::tcDate:
      def.type = T::DateTime;
      return true;
    case core::tcDecimal:
      def.type = T::Currency;
      return true;
    default:
      return false;
  }
}

}  // namespace

TColaboradorEvaluate::TColaboradorEvaluate(TLexico& tokens, TFormulaType resultType)
    : TColaboradorEvaluate(resultType, DeferLoad{}) {
  loadTokens(tokens);
}

TColaboradorEvaluate::TColaboradorEvaluate(TFormulaType resultType, DeferLoad)
    : TGeralEvaluate(resultType, DeferLoad{}) {}

TColaboradorEvaluate::~TColaboradorEvaluate() = default;

void TColaboradorEvaluate::loadDefs() {
  TGeralEvaluate::loadDefs();
  auto money = [this](const char* nome) {
    return &addVariable(QString::fromLatin1(nome), ftCurrency, Variant(Currency()));
  };
  valorinformado_ = money("valorinformado");
  salariominimo_ = money("salariominimo");
  pisosalarial_ = money("pisosalarial");
  salariomes_ = money("salariomes");
  salariohora_ = money("salariohora");
  salariodia_ = money("salariodia");
  remuneracaovariavel_ = money("remuneracaovariavel");
  remuneracaobasecalculo_ = money("remuneracaobasecalculo");
  horasmes_ = money("horasmes");
  horassemana_ = money("horassemana");
  horasdsr_ = money("horasdsr");
  finalidadecalculo_ = &addVariable(QStringLiteral("finalidadecalculo"), ftString, Variant(QString()));
  diasServicoMes_ = money("diasServicoMes");

  addFunction(
      QStringLiteral("valorficha"), ftCurrency,
      [this](const TFunctionArgs& a) { return Variant(valorFicha(a)); },
      {ftString, ftInteger, ftInteger, ftInteger, ftInteger}, 5);
  addFunction(
      QStringLiteral("valorfixogeral"), ftCurrency,
      [this](const TFunctionArgs& a) { return Variant(valorFixoGeral(a)); }, {ftString}, 1);

  grupopagamento_ = &addObject(QStringLiteral("grupopagamento"));
  sindicato_ = &addObject(QStringLiteral("sindicato"));
  if (const auto dicionario = core::dicionarioPublicado()) {
    grupopagamento_->table = dicionario->getTabela(GRUPOS);
    sindicato_->table = dicionario->getTabela(QStringLiteral("sindicatos"));
  }
}

void TColaboradorEvaluate::setRemuneracaoVariavel(Currency remuneracao, Currency baseCalculo) {
  setMoney(remuneracaovariavel_, remuneracao);
  setMoney(remuneracaobasecalculo_, baseCalculo);
}

void TColaboradorEvaluate::setFinalidadeCalculo(const QString& finalidade) {
  finalidadecalculo_->value = Variant(finalidade);
}

void TColaboradorEvaluate::setGrupoPagamento(db::DataSet* dataSet) {
  grupopagamento_->query = dataSet;
}

void TColaboradorEvaluate::setSindicato(db::DataSet* dataSet) {
  sindicato_->query = dataSet;
}

Variant TColaboradorEvaluate::idColaborador() const {
  if (!colaboradores->query) return {};
  const db::Field* id = colaboradores->query->FindField(QStringLiteral("id"));
  return id ? id->Value() : Variant();
}

void TColaboradorEvaluate::getObjectValue(const TTokenItem& item, TObjectSupport& object, Variant& value) {
  const QString campo = item.value.toString();
  const bool chaveDeEvento = object.table &&
                             object.table->getNome().compare(GRUPOS, Qt::CaseInsensitive) == 0 &&
                             isChaveEventoGrupoPagamento(campo);
  if (!chaveDeEvento) {
    TGeralEvaluate::getObjectValue(item, object, value);
    return;
  }
  const db::Field* f = fDebug || !object.query ? nullptr : object.query->FindField(campo);
  value = Variant(f && !f->IsNull() ? f->AsString() : QString());
}

void TColaboradorEvaluate::loadGrupoPagamento() {
  if (grupopagamento_->query) return;
  const auto dicionario = core::dicionarioPublicado();
  const core::TTabela* tabela = dicionario ? dicionario->getTabela(GRUPOS) : nullptr;
  if (!tabela) return;

  core::TQueryBuilder grupos(GRUPOS, QStringLiteral("g"), false);
  auto linhas = grupos.CreateQuery();
  core::TQueryBuilder eventos(QStringLiteral("fp_grupos_pagamento_eventos"), QStringLiteral("e"), false);
  eventos.setFields(QStringLiteral("e.chave, e.evento, e.idGrupoPagamento"));
  eventos.setOrderBy(QStringLiteral("e.idGrupoPagamento"));
  auto chaves = eventos.CreateQuery();
  QHash<int64_t, std::vector<std::pair<QString, QString>>> porGrupo;
  for (chaves->First(); !chaves->Eof(); chaves->Next()) {
    const QString evento = chaves->Fields(1).AsString().trimmed();
    if (!evento.isEmpty())
      porGrupo[chaves->Fields(2).AsLargeInt()].push_back({chaves->Fields(0).AsString(), evento});
  }

  auto memoria = std::make_unique<db::MemDataSet>();
  QStringList copiadas;
  for (const core::TCampo* coluna : tabela->getCampos()) {
    db::FieldDef def;
    if (isChaveEventoGrupoPagamento(coluna->getNome()) || !campoDoTipo(*coluna, def)) continue;
    memoria->AddField(def);
    if (linhas->FindField(def.name)) copiadas << def.name;
  }
  for (const QString& chave : chavesEventosGrupoPagamento())
    memoria->AddField(chave, Variant::Type::String, 4);
  memoria->CreateDataSet();
  memoria->AddIndex(QStringLiteral("id"), QStringLiteral("id"));
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    memoria->Append();
    for (const QString& nome : copiadas)
      memoria->FieldByName(nome).SetValue(linhas->FieldByName(nome).Value());
    for (const auto& [chave, evento] : porGrupo.value(linhas->FieldByName(QStringLiteral("id")).AsLargeInt()))
      if (db::Field* f = memoria->FindField(chave); f && isChaveEventoGrupoPagamento(chave))
        f->SetAsString(evento);
    memoria->Post();
  }
  memoria->First();
  gruposProprios_ = std::move(memoria);
  grupopagamento_->query = gruposProprios_.get();
}

void TColaboradorEvaluate::loadSindicatos() {
  if (sindicato_->query) return;
  core::TQueryBuilder builder(QStringLiteral("sindicatos"), QStringLiteral("s"), false);
  builder.setOrderBy(QStringLiteral("s.id"));
  sindicatosProprios_ = builder.CreateQuery();
  sindicato_->query = sindicatosProprios_.get();
}

void TColaboradorEvaluate::loadSalarioMinimo() {
  core::TQueryBuilder builder(QStringLiteral("fp_salario_minimo"), QStringLiteral("s"), false);
  builder.setFields(QStringLiteral("s.salarioMinimo"));
  builder.addWhere(QStringLiteral("(s.ano < :ano or (s.ano = :ano and s.mes <= :mes))"),
                   {{QStringLiteral("ano"), getVariable(QStringLiteral("competenciaano"))->value},
                    {QStringLiteral("mes"), getVariable(QStringLiteral("competenciames"))->value}});
  builder.setOrderBy(QStringLiteral("s.ano desc, s.mes desc"));
  builder.setLimit(1);
  auto q = builder.CreateQuery();
  if (!q->IsEmpty()) setMoney(salariominimo_, moneyOf(*q, "salarioMinimo"));
}

void TColaboradorEvaluate::loadVariaveisAutomaticamente() {
  if (!colaboradores->query) return;
  const db::DataSet& pessoa = *colaboradores->query;
  if (!sindicato_->query) loadSindicatos();
  if (!grupopagamento_->query) loadGrupoPagamento();
  setMoney(horasmes_, moneyOf(pessoa, "ch_mensal"));
  setMoney(horassemana_, moneyOf(pessoa, "ch_semanal"));
  setMoney(horasdsr_, moneyOf(pessoa, "ch_dsr"));
  loadSalarioMinimo();

  // Positions the dataset on the row whose id the employee names; false
  // when the employee names none or the row is not there.
  auto posicionar = [&](db::DataSet* ds, const char* campo) {
    const db::Field* ref = pessoa.FindField(QString::fromLatin1(campo));
    if (!ds || !ref || ref->IsNull()) return false;
    const db::Field* id = ds->FindField(QStringLiteral("id"));
    if (id && !ds->IsEmpty() && id->AsLargeInt() == ref->AsLargeInt()) return true;
    return ds->Locate(QStringLiteral("id"), Variant(ref->AsLargeInt()));
  };
  const bool temSindicato = posicionar(sindicato_->query, "idSindicato");
  const bool temGrupo = posicionar(grupopagamento_->query, "idGrupoPagamento");

  const db::Field* piso =
      temSindicato ? sindicato_->query->FindField(QStringLiteral("pisoSalarial")) : nullptr;
  setMoney(pisosalarial_, piso && !piso->IsNull() ? piso->AsCurrency() : salariominimo_->value.toCurrency());

  const Currency remuneracao = moneyOf(pessoa, "remuneracao");
  const Currency chMensal = moneyOf(pessoa, "ch_mensal");
  const QString tipo = textOf(pessoa, "tipoSalario");
  if (tipo == QLatin1String("1")) {
    setMoney(salariohora_, remuneracao);
    setMoney(salariomes_, remuneracao * chMensal);
  } else if (tipo == QLatin1String("2")) {
    setMoney(salariohora_, Currency());
    setMoney(salariomes_, Currency());
  } else {
    setMoney(salariomes_, remuneracao);
    setMoney(salariohora_, divididoEmCentavos(remuneracao, chMensal));
  }

  int dias = 30;
  if (temGrupo && textOf(*grupopagamento_->query, "salarioProporcionalDiasMes") != QLatin1String("0")) {
    const QDate mes(int(getVariable(QStringLiteral("competenciaano"))->value.toInt64()),
                    int(getVariable(QStringLiteral("competenciames"))->value.toInt64()), 1);
    if (mes.isValid()) dias = mes.daysInMonth();
  }
  setMoney(salariodia_, divididoEmCentavos(remuneracao, Currency::fromInt64(dias)));
}

Currency TColaboradorEvaluate::valorFicha(const TFunctionArgs& args) {
  QStringList eventos;
  for (const QString& e : arg(args, 0, QStringLiteral("valorficha")).toString().split(u','))
    if (!e.trimmed().isEmpty()) eventos << e.trimmed();
  if (eventos.isEmpty()) return {};
  const Variant anoInicial = arg(args, 1, QStringLiteral("valorficha"));
  const Variant mesInicial = arg(args, 2, QStringLiteral("valorficha"));
  const Variant anoFinal = arg(args, 3, QStringLiteral("valorficha"));
  const Variant mesFinal = arg(args, 4, QStringLiteral("valorficha"));

  core::TQueryBuilder builder(QStringLiteral("fp_calculado"), QStringLiteral("c"), false);
  builder.setFields(QStringLiteral("sum(c.valor) as valor"));
  builder.addLeftJoin(QStringLiteral("fp_processos"), QStringLiteral("p"),
                      QStringLiteral("p.id = c.idProcesso"));
  builder.addLeftJoin(QStringLiteral("competencias"), QStringLiteral("cp"),
                      QStringLiteral("cp.id = p.idCompetencia"));
  builder.addWhere(QStringLiteral("c.idPessoa = :idPessoa"), {{QStringLiteral("idPessoa"), idColaborador()}});
  builder.addWhere(QStringLiteral("and ") +
                   core::condicaoEmLista(QStringLiteral("c.evento"), core::icIn, eventos));
  builder.addWhere(QStringLiteral("and (cp.ano > :anoIni or (cp.ano = :anoIni and cp.mes >= :mesIni))"),
                   {{QStringLiteral("anoIni"), Variant(anoInicial.toInt64())},
                    {QStringLiteral("mesIni"), Variant(mesInicial.toInt64())}});
  builder.addWhere(QStringLiteral("and (cp.ano < :anoFim or (cp.ano = :anoFim and cp.mes <= :mesFim))"),
                   {{QStringLiteral("anoFim"), Variant(anoFinal.toInt64())},
                    {QStringLiteral("mesFim"), Variant(mesFinal.toInt64())}});
  adicionaCondicoesBuilderValorFicha(builder);
  auto q = builder.CreateQuery();
  return q->IsEmpty() ? Currency() : moneyOf(*q, "valor");
}

Currency TColaboradorEvaluate::valorFixoGeral(const TFunctionArgs& args) {
  const QString evento = arg(args, 0, QStringLiteral("valorfixogeral")).toString();
  if (!fixos_) {
    core::TQueryBuilder builder(QStringLiteral("fp_eventos_fixos"), QStringLiteral("f"), false);
    builder.setFields(QStringLiteral("f.idPessoa, f.evento, f.valor"));
    builder.setOrderBy(QStringLiteral("f.idPessoa, f.evento"));
    fixos_ = builder.CreateQuery();
  }
  const Variant id = idColaborador();
  if (id.isNull() ||
      !fixos_->Locate(QStringLiteral("idPessoa;evento"), {Variant(id.toInt64()), Variant(evento)}))
    return {};
  return moneyOf(*fixos_, "valor");
}

}  // namespace kelpo::formula
