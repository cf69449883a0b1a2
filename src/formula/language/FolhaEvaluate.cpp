#include "formula/language/FolhaEvaluate.h"

#include "core/db/QueryBuilder.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "formula/language/AnalysisError.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace kelpo::formula {

using rtl::Currency;
using rtl::Variant;

namespace {

constexpr const char* kDias[15] = {
    "diascalculo",  "diasmes",      "diasafastado", "diastrabalhados",    "diaslicencamaternidade",
    "diasatestado", "diasferias",   "diasrecesso",  "diasgozo",           "diasfalta",
    "diasuteis",    "diasnaouteis", "numferiados",  "numferiadosperiodo", "numdsrs"};

ESemanticError contagemInvalida(const char* funcao) {
  return ESemanticError(
      QStringLiteral("Número de parâmetros inválidos para a função \"%1\"").arg(QString::fromLatin1(funcao)));
}

}  // namespace

TFolhaEvaluate::TFolhaEvaluate(TLexico& tokens, TFormulaType resultType)
    : TFolhaEvaluate(resultType, DeferLoad{}) {
  loadTokens(tokens);
}

TFolhaEvaluate::TFolhaEvaluate(TFormulaType resultType, DeferLoad)
    : TColaboradorEvaluate(resultType, DeferLoad{}) {}

TFolhaEvaluate::~TFolhaEvaluate() = default;

void TFolhaEvaluate::loadDefs() {
  TColaboradorEvaluate::loadDefs();
  for (const char* nome : {"salariobasemes",         "salariobasedia",
                           "salariobasehora",        "gratificacaofixa",
                           "salariocompostomes",     "salariocompostodia",
                           "salariocompostohora",    "totalvantagens",
                           "totaldescontos",         "totalliquido",
                           "baseinssnormal",         "baseinssferias",
                           "baseinssdecimo",         "baseprevproprianormal",
                           "baseprevpropriaferias",  "baseprevpropriadecimo",
                           "baseprevespecialnormal", "baseprevespecialferias",
                           "baseprevespecialdecimo", "baseirrfnormal",
                           "baseirrfferias",         "baseirrfdecimo",
                           "basefgtsnormal",         "basefgtsdecimo",
                           "basesalariofamilia",     "basecontribsindical",
                           "basevaletransporte",     "baserais",
                           "referenciaevento",       "valorSemana1",
                           "valorSemana2",           "valorSemana3",
                           "valorSemana4",           "valorSemana5"})
    addVariable(QString::fromLatin1(nome), ftCurrency, Variant(Currency()));
  const Variant hoje = Variant::fromDateTime(rtl::Date());
  for (const char* nome : {"dtprocinicio", "dtprocfim", "dtprocinipto", "dtprocfimpto", "datarescisao"})
    addVariable(QString::fromLatin1(nome), ftDateTime, hoje);
  for (const char* nome : {"qtddependenteir", "qtddependentesf", "quotasPensao", "compFatorGerador",
                           "diasAvisoPrevioIndenizado", "feriadoSemana1", "feriadoSemana2", "feriadoSemana3",
                           "feriadoSemana4", "feriadoSemana5", "compcalculomes", "compcalculoano"})
    addVariable(QString::fromLatin1(nome), ftInteger, Variant(0));
  for (const char* nome : kDias) addVariable(QString::fromLatin1(nome), ftInteger, Variant(0));
  for (const char* nome : {"abonopecuniario", "retornoferias"})
    addVariable(QString::fromLatin1(nome), ftBoolean, Variant(false));
  for (const char* nome :
       {"processamento", "tipoprocesso", "tipoprocessocomplementar", "codigosaque", "causarescisao"})
    addVariable(QString::fromLatin1(nome), ftString, Variant(QString()));

  constexpr TFormulaType T = ftString, V = ftCurrency, I = ftInteger;
  auto fn = [this](const char* nome, TFormulaType ret, std::vector<TFormulaType> tipos, int n,
                   TFunctionCall f) {
    addFunction(QString::fromLatin1(nome), ret, std::move(f), std::move(tipos), n);
  };
  fn("valorcalculado", V, {T}, -1, [this](const TFunctionArgs& a) {
    Currency soma;
    for (const Variant& evento : a) soma += funcaoValorCalculado(evento.toString());
    return Variant(soma);
  });
  fn("referenciacalculado", V, {T}, 1, [this](const TFunctionArgs& a) {
    if (!verbas_) return Variant(Currency());
    const auto it = verbas_->find(arg(a, 0, QStringLiteral("referenciacalculado")).toString());
    return Variant(it != verbas_->end() && it->second ? it->second->getReferencia() : Currency());
  });
  auto valorDe = [this](db::DataSet* const* ds, const char* nome) {
    return [this, ds, nome](const TFunctionArgs& a) {
      Currency valor;
      localizarLancamento(*ds, arg(a, 0, QString::fromLatin1(nome)).toString(), &valor);
      return Variant(valor);
    };
  };
  auto informadoEm = [this](db::DataSet* const* ds, const char* nome) {
    return [this, ds, nome](const TFunctionArgs& a) {
      return Variant(localizarLancamento(*ds, arg(a, 0, QString::fromLatin1(nome)).toString(), nullptr));
    };
  };
  fn("valorfixo", V, {T}, 1, valorDe(&fixo_, "valorfixo"));
  fn("valorextra", V, {T}, 1, valorDe(&extra_, "valorextra"));
  fn("informadofixo", ftBoolean, {T}, 1, informadoEm(&fixo_, "informadofixo"));
  fn("informadoextra", ftBoolean, {T}, 1, informadoEm(&extra_, "informadoextra"));
  fn("pensaoalimenticia", V, {V, V, I, I}, -1, [this](const TFunctionArgs& a) {
    const QString nome = QStringLiteral("pensaoalimenticia");
    const Currency a1 = arg(a, 0, nome).toCurrency(), a2 = arg(a, 1, nome).toCurrency();
    const int n = int(arg(a, 2, nome).toInt64());
    const int m = a.size() == 4 ? int(a[3].toInt64()) : 10;
    return Variant(funcaoPensao(a1, a2, n, m, QString(), false));
  });
  fn("calcularevento", V, {T, V, V}, -1, [this](const TFunctionArgs& a) {
    if (a.size() == 3)
      funcaoCalculoEvento(a[0].toString(), a[1].toCurrency(), a[2].toCurrency(), false);
    else if (a.size() == 2)
      funcaoCalculoEvento(a[0].toString(), Currency(), a[1].toCurrency(), false);
    else
      throw contagemInvalida("calcularEvento");
    return Variant(Currency());
  });
  fn("removerevento", V, {T}, 1, [this](const TFunctionArgs& a) {
    funcaoRemoveEvento(arg(a, 0, QStringLiteral("removerevento")).toString());
    return Variant();
  });
  fn("definirReferenciaVerba", V, {V}, 1, [this](const TFunctionArgs& a) {
    if (a.size() != 1) throw contagemInvalida("definirReferenciaVerba");
    if (verba_) verba_->setReferencia(a[0].toCurrency());
    return Variant(Currency());
  });
  fn("definirComplementoVerba", T, {T}, 1, [this](const TFunctionArgs& a) {
    if (a.size() != 1) throw contagemInvalida("definirComplementoVerba");
    if (verba_) verba_->setComplemento(a[0].toString());
    return Variant(QString());
  });
  fn("valorBeneficioColaborador", V, {T}, 1, [this](const TFunctionArgs& a) {
    return Variant(
        funcaoMovimentoMensalBeneficio(arg(a, 0, QStringLiteral("valorBeneficioColaborador")).toString()));
  });
  fn("percBeneficioIndividual", V, {T, T}, -1, [this](const TFunctionArgs& a) {
    const QString codigo = arg(a, 0, QStringLiteral("percBeneficioIndividual")).toString();
    return Variant(
        funcaoPercentualIndividualBeneficio(codigo, a.size() == 2 ? a[1].toString() : QStringLiteral("O")));
  });
  fn("projetarvalorbruto", V, {V, T}, -1, [this](const TFunctionArgs& a) {
    return Variant(projetar(a, funcaoProjetarValorBruto, QStringLiteral("projetarValorBruto")));
  });
  fn("projetarvalorliquido", V, {V, T}, -1, [this](const TFunctionArgs& a) {
    return Variant(projetar(a, funcaoProjetarValorLiquido, QStringLiteral("projetarValorLiquido")));
  });

  evento_ = &addObject(QStringLiteral("evento"));
  if (const auto dicionario = core::dicionarioPublicado())
    evento_->table = dicionario->getTabela(QStringLiteral("fp_eventos"));
}

Variant TFolhaEvaluate::evaluate() {
  struct Esquecer {
    TVerba*& verba;
    ~Esquecer() { verba = nullptr; }
  } esquecer{verba_};
  return TColaboradorEvaluate::evaluate();
}

Currency TFolhaEvaluate::projetar(const TFunctionArgs& args, const TFuncaoProjetar& funcao,
                                  const QString& nome) {
  if (args.empty())
    throw ESemanticError(QStringLiteral("Número de parâmetros inválidos para a função \"%1\"").arg(nome));
  if (!verba_)
    throw ESemanticError(
        QStringLiteral("A função \"%1\" só pode ser usada no cálculo de um evento.").arg(nome));
  const Currency desejado = Currency::fromString(args[0].toString()).value_or(Currency());
  QStringList ignorar;
  for (size_t i = 1; i < args.size(); ++i) ignorar << args[i].toString();
  return funcao(verba_->getEvento(), desejado, ignorar);
}

bool TFolhaEvaluate::localizarLancamento(db::DataSet* dataSet, const QString& evento, Currency* valor) {
  if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return false;
  const db::TBookmark onde = dataSet->GetBookmark();
  bool achou = false;
  if (dataSet->FindField(QStringLiteral("idPessoa"))) {
    const Variant id = idColaborador();
    achou = !id.isNull() &&
            dataSet->Locate(QStringLiteral("idPessoa;evento"), {Variant(id.toInt64()), Variant(evento)});
  } else {
    achou = dataSet->Locate(QStringLiteral("evento"), Variant(evento));
  }
  if (achou && valor) {
    const db::Field* f = dataSet->FindField(QStringLiteral("valor"));
    *valor = f && !f->IsNull() ? f->AsCurrency() : Currency();
  }
  dataSet->GotoBookmark(onde);
  return achou;
}

void TFolhaEvaluate::adicionaCondicoesBuilderValorFicha(core::TQueryBuilder& builder) {
  builder.addWhere(QStringLiteral("and c.idProcesso <> :idProcessoAtual"),
                   {{QStringLiteral("idProcessoAtual"), Variant(idProcesso_)}});
}

void TFolhaEvaluate::set(const char* nome, const Variant& valor) {
  getVariable(QString::fromLatin1(nome).toLower())->value = valor;
}

void TFolhaEvaluate::setVerba(TVerba* verba) {
  verba_ = verba;
  set("referenciaevento", Variant(verba ? verba->getReferencia() : Currency()));
}

void TFolhaEvaluate::setFpEvento(db::DataSet* dataSet) {
  evento_->query = dataSet;
}

void TFolhaEvaluate::setRemuneracoes(Currency salarioMinimo, Currency pisoSalarial, Currency salarioMes,
                                     Currency salarioDia, Currency salarioHora, Currency salarioBaseMes,
                                     Currency salarioBaseDia, Currency salarioBaseHora,
                                     Currency gratificacaoFixa, Currency salarioCompostoMes,
                                     Currency salarioCompostoDia, Currency salarioCompostoHora) {
  setSalarioMinimo(salarioMinimo);
  setPisoSalarial(pisoSalarial);
  setSalarioMes(salarioMes);
  setSalarioDia(salarioDia);
  setSalarioHora(salarioHora);
  set("salariobasemes", salarioBaseMes);
  set("salariobasedia", salarioBaseDia);
  set("salariobasehora", salarioBaseHora);
  set("gratificacaofixa", gratificacaoFixa);
  set("salariocompostomes", salarioCompostoMes);
  set("salariocompostodia", salarioCompostoDia);
  set("salariocompostohora", salarioCompostoHora);
}

void TFolhaEvaluate::setCargaHoraria(Currency mensal, Currency semanal, Currency dsr) {
  setHorasMes(mensal);
  setHorasSemana(semanal);
  setHorasDsr(dsr);
}

void TFolhaEvaluate::setTotais(Currency vantagens, Currency descontos, Currency liquido) {
  set("totalvantagens", vantagens);
  set("totaldescontos", descontos);
  set("totalliquido", liquido);
}

void TFolhaEvaluate::setBases(const TBases& b) {
  set("baseinssnormal", b.previdencia[0].normal + b.previdencia[1].normal);
  set("baseinssferias", b.previdencia[0].ferias + b.previdencia[1].ferias);
  set("baseinssdecimo", b.previdencia[0].decimo + b.previdencia[1].decimo);
  set("baseprevproprianormal", b.previdenciaPropria.normal);
  set("baseprevpropriaferias", b.previdenciaPropria.ferias);
  set("baseprevpropriadecimo", b.previdenciaPropria.decimo);
  set("baseprevespecialnormal", b.previdenciaEspecial.normal);
  set("baseprevespecialferias", b.previdenciaEspecial.ferias);
  set("baseprevespecialdecimo", b.previdenciaEspecial.decimo);
  set("baseirrfnormal", b.irrf.normal);
  set("baseirrfferias", b.irrf.ferias);
  set("baseirrfdecimo", b.irrf.decimo);
  set("basefgtsnormal", b.fgtsNormal);
  set("basefgtsdecimo", b.fgtsDecimo);
  set("basesalariofamilia", b.salarioFamilia);
  set("basecontribsindical", b.contribSindical);
  set("basevaletransporte", b.valeTransporte);
}

void TFolhaEvaluate::setPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim, rtl::TDateTime inicioPonto,
                                rtl::TDateTime fimPonto) {
  set("dtprocinicio", Variant::fromDateTime(inicio));
  set("dtprocfim", Variant::fromDateTime(fim));
  set("dtprocinipto", Variant::fromDateTime(inicioPonto));
  set("dtprocfimpto", Variant::fromDateTime(fimPonto));
}

void TFolhaEvaluate::setProcessamento(const QString& processamento, const QString& tipoProcesso,
                                      const QString& tipoProcessoComplementar) {
  set("processamento", processamento);
  set("tipoprocesso", tipoProcesso);
  set("tipoprocessocomplementar", tipoProcessoComplementar);
}

void TFolhaEvaluate::setQuotas(int quotas) {
  set("quotasPensao", quotas);
}

void TFolhaEvaluate::setRetornoFerias(bool retorno) {
  set("retornoferias", retorno);
}

void TFolhaEvaluate::setDataRescisao(rtl::TDateTime data) {
  set("datarescisao", Variant::fromDateTime(data));
}

void TFolhaEvaluate::setCompFatorGerador(int mes) {
  set("compFatorGerador", mes);
}

void TFolhaEvaluate::setCompetenciaCalculo(int mes, int ano) {
  set("compcalculomes", mes);
  set("compcalculoano", ano);
}

void TFolhaEvaluate::setDependentes(int ir, int salarioFamilia) {
  set("qtddependenteir", ir);
  set("qtddependentesf", salarioFamilia);
}

void TFolhaEvaluate::setDias(const std::array<Currency, 15>& dias, bool abonoPecuniario) {
  for (size_t i = 0; i < dias.size(); ++i) set(kDias[i], dias[i]);
  set("abonopecuniario", abonoPecuniario);
}

void TFolhaEvaluate::setValoresSemanas(const std::array<Currency, 5>& valores) {
  for (size_t i = 0; i < valores.size(); ++i)
    set(qPrintable(QStringLiteral("valorsemana%1").arg(i + 1)), valores[i]);
}

void TFolhaEvaluate::setFeriadosSemanas(const std::array<int, 5>& feriados) {
  for (size_t i = 0; i < feriados.size(); ++i)
    set(qPrintable(QStringLiteral("feriadosemana%1").arg(i + 1)), feriados[i]);
}

void TFolhaEvaluate::setRescisaoInfo(const QString& codigoSaque, const QString& causaRescisao,
                                     int diasAvisoPrevioIndenizado) {
  set("codigosaque", codigoSaque);
  set("causarescisao", causaRescisao);
  set("diasAvisoPrevioIndenizado", diasAvisoPrevioIndenizado);
}

}  // namespace kelpo::formula
