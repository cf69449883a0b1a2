#include "ui/validation/uCriticasEvento.h"

#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/util/uRegimeEmpresa.h"
#include "platform/db/Field.h"
#include "ui/validation/uCriticasApoio.h"

#include <vector>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

const QStringList kProcessos{"fol", "sem", "qui", "adt", "cfo", "a13", "f13", "c13", "fer", "res", "rpa"};
const QStringList kTiposContrato{"F", "E", "D", "A", "S", "T", "P", "C"};

bool listaValida(QString lista, const QStringList& conhecidos) {
  lista.remove(u';');
  bool achou = false;
  for (const QString& c : conhecidos) {
    if (lista.contains(c)) achou = true;
    lista.remove(c);
  }
  return achou && lista.trimmed().isEmpty();
}

double numeroTexto(const QString& t) {
  QString v = t.trimmed();
  if (!v.contains(u'.')) v.replace(u',', u'.');
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? d : 0;
}

// The default rubric table, from the first row of the payroll parameters.
QString ideTabRubricaPadrao() {
  const auto dic = core::dicionarioPublicado();
  if (!dic || !dic->getTabela(QStringLiteral("fp_parametros_gerais"))) return {};
  return lerRegistro(QStringLiteral("fp_parametros_gerais"), QStringLiteral("t.ideTabRubrica"),
                     QStringLiteral("1=1"), {})
      .value(0);
}

}  // namespace

bool TCriticasEvento::isProcessValid(const QString& lista) {
  return listaValida(lista, kProcessos);
}

bool TCriticasEvento::IsColabValid(const QString& lista) {
  return listaValida(lista, kTiposContrato);
}

void TCriticasEvento::LoadRelacaoGrupoCampo() {
  struct Grupo {
    const char* nome;
    std::vector<const char*> campos;
  };
  static const Grupo relacao[] = {
      {"Inform. gerais",
       {"basePrevSocial", "baseirrf", "basesalariofamilia", "basePrevPropria", "baseContribSindical",
        "basevaletransporte"}},
      {"eSocial",
       {"codLegado", "identTabRubrica", "codeSocial", "codeSocialPrevidencia", "codeSocialIRRF", "baseFGTS"}},
      {"Abrangência", {"abrangencia", "processos", "pessoasTipo"}},
      {"Fórmula", {"codFormulaCalculo", "codFormulaValidacao"}},
      {"Órgãos públicos", {"codIncCPRP", "tetoRemun"}},
  };
  for (const Grupo& g : relacao)
    for (const char* campo : g.campos) AddRelacaoGrupoCampo(s(g.nome), s(campo));
}

QString TCriticasEvento::texto(const char* campo) const {
  return GetField(s(campo)).AsString().trimmed();
}

double TCriticasEvento::numero(const char* campo) const {
  const db::Field& f = GetField(s(campo));
  if (f.IsNull()) return 0;
  return f.DataType() == rtl::Variant::Type::String ? numeroTexto(f.AsString()) : f.AsFloat();
}

bool TCriticasEvento::Validate() {
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasEvento::DoValidacoesCadastro() {
  const QString codigo = texto("codigo");
  if (codigo.isEmpty()) AddErro(QStringLiteral("codigo"), s("Código do evento não informado"), "001");
  if (!StateIsEdit() && existeRegistro(QStringLiteral("fp_eventos"), QStringLiteral("t.codigo = :codigo"),
                                       {{QStringLiteral("codigo"), codigo}}))
    AddErro(QStringLiteral("codigo"), s("Código do evento já cadastrado"), "002");
  if (texto("nome").isEmpty()) AddErro(QStringLiteral("nome"), s("Nome não informado"), "003");
  if (texto("tipo").isEmpty()) AddErro(QStringLiteral("tipo"), s("Código do tipo não informado"), "004");
  if (texto("tipo") == u"I" && texto("subTipo").isEmpty())
    AddErro(QStringLiteral("subtipo"), s("Código do subtipo não informado"), "005");
  if (texto("referencia").isEmpty())
    AddErro(QStringLiteral("referencia"), s("Código da referência não informada"), "006");

  const QString coeficiente = texto("coeficiente");
  const double valorCoeficiente = numero("coeficiente");
  if (coeficiente.isEmpty())
    AddErro(QStringLiteral("coeficiente"), s("Código do coeficiente não informado"), "007");
  else if (valorCoeficiente < 0)
    AddErro(QStringLiteral("coeficiente"), s("Valor do coeficiente não pode ser negativo"), "008");
  else if (valorCoeficiente == 0)
    AddCritica(QStringLiteral("coeficiente"),
               s(" Evento com coeficiente zerado. Não será calculado nenhum valor para ele"), "009");

  struct Incidencia {
    const char *campo, *codigo, *mensagem;
  };
  for (const Incidencia& i :
       {Incidencia{"basePrevSocial", "010", "Incidência de Previdência Social não informada"},
        Incidencia{"baseirrf", "011", "Incidência de IRRF não informada"},
        Incidencia{"basefgts", "012", "Incidência de FGTS (eSocial) não informada"},
        Incidencia{"basesalariofamilia", "015", "Incidência de Salário família não informada"},
        Incidencia{"basePrevPropria", "016", "Incidência de Previdência Própria não informada"},
        Incidencia{"baseContribSindical", "017",
                   "Incidência de Contribuição Sindical (eSocial) não informada"},
        Incidencia{"basevaletransporte", "018", "Incidência de Vale Transporte não informada"}})
    if (texto(i.campo).isEmpty()) AddErro(s(i.campo), s(i.mensagem), s(i.codigo));

  const double minimo = numero("valorminimo"), maximo = numero("valormaximo");
  if (minimo < 0) AddErro(QStringLiteral("valorminimo"), s("Valor Minimo inválido (negativo)"), "019");
  if (maximo < 0) AddErro(QStringLiteral("valormaximo"), s("Valor Máximo inválido (negativo)"), "020");
  if (minimo >= 0 && maximo >= 0 && maximo < minimo)
    AddErro(QStringLiteral("valormaximo"), s("Valor Máximo deve ser maior ou igual ao Valor Minimo"), "021");
  if (valorCoeficiente > 9)
    AddErro(QStringLiteral("coeficiente"), s("O coeficiente informado ultrapassou o limite máximo (9)"),
            "120");

  if (texto("abrangencia") == u"C") {
    if (texto("codFormulaCalculo").isEmpty())
      AddErro(QStringLiteral("codFormulaCalculo"),
              s("O evento necessita de uma fórmula para ser calculado por tratar-se de um evento coletivo, "
                "que não "
                "necessita de informação individual para ser calculado"),
              "022");
    if (!isProcessValid(texto("processos")))
      AddErro(QStringLiteral("processos"),
              s("É necessário indicar em quais processos o evento coletivo será calculado"), "023");
    if (!IsColabValid(texto("pessoasTipo")))
      AddErro(QStringLiteral("pessoasTipo"),
              s("É necessário indicar para quais tipos de contratos o evento coletivo será calculado"),
              "024");
  }

  const double homolognet = numero("codigohomolognet");
  if (homolognet != 0 && homolognet < 100)
    AddErro(
        QStringLiteral("codigohomolognet"),
        s("O código do HomologNet deve ser maior ou igual a 100 ou 000 para que o evento não seja gerado"),
        "025");
  if (homolognet >= 100 && !codigo.isEmpty()) {
    const QStringList outro = lerRegistro(
        QStringLiteral("fp_eventos"), QStringLiteral("t.codigo, t.nome"),
        QStringLiteral("t.codigoHomolognet = :homolognet and t.codigo <> :codigo"),
        {{QStringLiteral("homolognet"), texto("codigohomolognet")}, {QStringLiteral("codigo"), codigo}});
    if (!outro.isEmpty())
      AddErro(QStringLiteral("codigohomolognet"),
              s("O código do HomologNet informado já está sendo utilizando no evento ") + outro[0] +
                  s(" - ") + outro[1] + u'.',
              "043");
  }

  bool ehNumero = false;
  const int estagio = texto("estagioCalculo").toInt(&ehNumero);
  if (ehNumero && estagio == 400) {
    if (texto("basePrevSocial") != u"N" || texto("baseirrf") != u"N")
      AddErro(
          QStringLiteral("estagioCalculo"),
          s("O estágio de cálculo informado não pode ser selecionado para evento com incidência de IRRF ou "
            "Previdência"),
          "026");
  } else if (ehNumero && estagio == 490) {
    if (texto("codesocialprevidencia") != u"00" || texto("codesocialirrf") != u"09" ||
        texto("codinccprp") > QStringLiteral("01"))
      AddErro(
          QStringLiteral("estagioCalculo"),
          s("O estágio de cálculo informado deve ser apenas para evento do tipo Informativo e que não tenha "
            "incidência de IRRF ou Previdência"),
          "039");
  } else if (ehNumero && estagio > 300) {
    if (texto("tipo") != u"I" || texto("basePrevSocial") != u"N" || texto("baseirrf") != u"N")
      AddErro(
          QStringLiteral("estagioCalculo"),
          s("O estágio de cálculo informado deve ser apenas para evento do tipo Informativo e que não tenha "
            "incidência de IRRF ou Previdência"),
          "027");
  }

  const QString tabela = texto("identTabRubrica");
  if (tabela.isEmpty())
    AddErro(QStringLiteral("identTabRubrica"), s("Identificador da tabela de rubricas não informado"));
  if (texto("codeSocial").isEmpty())
    AddErro(QStringLiteral("codeSocial"), s("Grupo de classificação (eSocial) não informado"), "034");
  if (texto("codeSocial") != u"0000") {
    const QString previdencia = texto("codeSocialPrevidencia");
    if (previdencia.isEmpty())
      AddErro(QStringLiteral("codeSocialPrevidencia"),
              s("Código da Previdência Social (eSocial) não informado"), "032");
    for (const char* depreciado : {"23", "24", "61"})
      if (previdencia.compare(QLatin1String(depreciado), Qt::CaseInsensitive) == 0)
        AddErro(QStringLiteral("codeSocialPrevidencia"), s("Código da Previdência Social depreciada"));
    if (texto("codeSocialIRRF").isEmpty())
      AddErro(QStringLiteral("codeSocialIRRF"), s("Código do IRRF (eSocial) não informado"), "033");
  }
  if (texto("descricao").length() > 255)
    AddErro(QStringLiteral("descricao"),
            s("Quantidade de caracteres no detalhamento do evento excede o máximo permitido para geração do "
              "registro "
              "do eSocial"),
            "035");
  if (!tabela.isEmpty()) {
    const QString padrao = ideTabRubricaPadrao();
    const QString legado = texto("codLegado");
    if (!legado.isEmpty() && tabela == padrao)
      AddErro(QStringLiteral("identTabRubrica"), s("Para utilizar o código legado da rubrica, a sua tabela "
                                                   "de identificação precisa ser diferente da "
                                                   "identificação da tabela definida como padrão"));
    if (padrao == u"Kelpo" && tabela != padrao && legado.isEmpty())
      AddErro(QStringLiteral("identTabRubrica"),
              s("Para eventos que não utilizam a tabela nativa de rubricas, o código legado é obrigatório"));
  }
}

void TCriticasEvento::DoValidacoesESocial() {
  ValidarPeriodoValidade(QStringLiteral("codigo"));
  if (!core::getRegimeEmpresa(core::getConnection())->isPublicaOuMista()) return;
  if (texto("codIncCPRP").isEmpty())
    AddErro(QStringLiteral("codIncCPRP"), s("Incidência da RPPS/RegimeMilitar não informada"));
  if (texto("tetoRemun").isEmpty())
    AddErro(QStringLiteral("tetoRemun"), s("Indicativo de composição do teto remuneratório não informado"));
}

}  // namespace kelpo::ui
