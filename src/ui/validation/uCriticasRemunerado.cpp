#include "ui/validation/uCriticasRemunerado.h"

#include "core/base/InterfaceProgramas.h"
#include "core/util/uCompetenciaFolha.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateTime.h"

#include <cmath>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

const char* const kSistemaVariavel =
    "Descrição do sistema de remuneração não informada para o tipo de salário \"Exclusivamente variável\"";

}  // namespace

void TCriticasRemunerado::DoValidacoesCadastro() {
  TCriticasProfissional::DoValidacoesCadastro();
  DoValidarDataAdmissao();
  const bool candidato = FieldExists(QStringLiteral("candidatoFuncionario")) &&
                         GetField(QStringLiteral("candidatoFuncionario")).AsString() != u"N" &&
                         !fEfetivacaoCandidato;
  if (!candidato) {
    DoValidarTipoAdmissao();
    if (Direto(QStringLiteral("tipoSalario")).isEmpty())
      AddErro(QStringLiteral("tipoSalario"), s("Tipo de remuneração não informado"), "102");
    if (GetField(QStringLiteral("idGrupoPagamento")).AsString() == u"0")
      AddErro(QStringLiteral("idGrupoPagamento"), s("Grupo de pagamento não informado"), "103");
  }
  DoValidarTabelaSalarial();
  DoValidarRemuneracao();
  DoValidarTempoServico();
  DoValidarAtoPessoal19();
  DoValidarOrgaoPublico();
}

void TCriticasRemunerado::DoValidacoesESocial() {
  TCriticasProfissional::DoValidacoesESocial();
  DoValidarRemuneracaoEsocial();
}

void TCriticasRemunerado::ValidarGrupoTrabComVinculo() {
  if (!naoCandidato()) {
    TCriticasPessoa::ValidarGrupoTrabComVinculo();
    return;
  }
  const QString campo = QStringLiteral("codVinculo");
  if (GetID() != ID_CRITICA_ESTAGIARIO && livre(campo) && IsEmpty(campo, ccTexto))
    AddCritica(campo, s("Vínculo empregatício não informado"), "106");
  TCriticasPessoa::ValidarGrupoTrabComVinculo();
}

void TCriticasRemunerado::DoValidarTipoAdmissao() {
  if (Direto(QStringLiteral("tipoAdmissao")).isEmpty())
    AddErro(QStringLiteral("tipoAdmissao"), s("Tipo de admissão não informado"), "101");
}

void TCriticasRemunerado::DoValidarDataAdmissao() {
  const QString campo = QStringLiteral("dataAdmissao");
  GetField(campo);
  GetField(QStringLiteral("dataNascimento"));
  if (!IsEmpty(campo, ccData)) {
    if (IsEmpty(QStringLiteral("dataNascimento"), ccData)) return;
    if (std::trunc(GetData(QStringLiteral("dataNascimento")).dayNumber()) >=
        std::trunc(GetData(campo).dayNumber()))
      AddErro(campo, s("Data de admissão deve ser maior que a data de nascimento"), "088");
    return;
  }
  if (naoCandidato()) AddErro(campo, s("Data de admissão não informada"), "087");
}

void TCriticasRemunerado::DoValidarTabelaSalarial() {
  if (!core::programasI || !core::programasI->temModuloAtivo(QStringLiteral("CS"))) return;
  const QString tabela = GetTexto(QStringLiteral("codTabelaSalario"));
  QString classe = GetTexto(QStringLiteral("idClasseTabela")), step = GetTexto(QStringLiteral("numeroStep"));
  if (classe == u"0") classe.clear();
  if (step == u"0") step.clear();
  if (tabela.isEmpty() && classe.isEmpty() && step.isEmpty()) return;
  if (tabela.isEmpty())
    AddErro(QStringLiteral("codTabelaSalario"), s("Código da tabela salarial não informado"), "091");
  if (classe.isEmpty())
    AddErro(QStringLiteral("idClasseTabela"), s("Classe da tabela salarial não informada"), "092");
  if (step.isEmpty())
    AddErro(QStringLiteral("numeroStep"), s("Step da tabela salarial não informado"), "093");
}

void TCriticasRemunerado::DoValidarRemuneracao() {
  if (Direto(QStringLiteral("codCargo")).isEmpty() || Direto(QStringLiteral("codDepartamento")).isEmpty())
    return;
  if (fControleDepartamento) {
    GetField(QStringLiteral("remuneracao"));
    double salario = GetNumero(QStringLiteral("remuneracao"));
    const int resultado = fControleDepartamento->validarSalarioCargoDepartamento(salario);
    QStringList erros, advertencias;
    fControleDepartamento->putResultadosTratados(erros, advertencias, 0, -1.00, {}, 0, 0, salario, resultado);
    LoadErros(QStringLiteral("remuneracao"), erros, QStringLiteral("400"));
    LoadAdvertencias(QStringLiteral("remuneracao"), advertencias, QStringLiteral("400"));
  }
  if (Direto(QStringLiteral("tipoSalario")) == u"3" &&
      GetTexto(QStringLiteral("descSistemaRemuneracao")).isEmpty())
    AddCritica(QStringLiteral("descSistemaRemuneracao"), s(kSistemaVariavel), "094");
}

void TCriticasRemunerado::DoValidarRemuneracaoEsocial() {
  if (FieldExists(QStringLiteral("tipoPessoa")) && GetTexto(QStringLiteral("tipoPessoa")) == u"E") return;
  const QString tipo = Direto(QStringLiteral("tipoSalario"));
  if ((tipo == u"2" || tipo == u"3") && GetTexto(QStringLiteral("descSistemaRemuneracao")).isEmpty())
    AddErro(QStringLiteral("descSistemaRemuneracao"), s(kSistemaVariavel), "094");
}

void TCriticasRemunerado::DoValidarTempoServico() {
  GetField(QStringLiteral("tempoServico"));
  const rtl::TDateTime admissao = DataDireta(QStringLiteral("dataAdmissao"));
  const double tempo = GetNumero(QStringLiteral("tempoServico"));
  if (tempo > 0 && tempo > std::trunc(rtl::Now().dayNumber() - admissao.dayNumber()))
    AddAdvertencia(QStringLiteral("tempoServico"),
                   s("Tempo de serviço superior ao número de dias decorridos desde sua admissão"), "095");
}

void TCriticasRemunerado::DoValidarAtoPessoal19() {
  if (Direto(QStringLiteral("pub_atoPessoal")) != u"19") return;
  const int ano = IsModoHistorico() ? GetAnoHistorico() : core::getCompetenciaFolha()->getAno();
  if (ano > 2014)
    AddAdvertencia(QStringLiteral("pub_atoPessoal"),
                   s("Ato pessoal Inicial - O Ato Pessoal \"19-Reversão\" deve ser utilizado apenas para as "
                     "competências 2014 ou anteriores."),
                   "096");
}

void TCriticasRemunerado::DoValidarOrgaoPublico() {
  if (!isRemuneradoPublico() || !IsEmpresaPublica()) return;
  if (IsEmpty(QStringLiteral("pub_formaIngressao"), ccTexto))
    AddErro(QStringLiteral("pub_formaIngressao"), s("Forma de ingressão não informada"), "089");
  DoValidacoesSagres();
  if (IsEmpty(QStringLiteral("pub_tipoRegTrabalho"), ccTexto))
    AddErro(QStringLiteral("pub_tipoRegTrabalho"), s("Tipo de regime de trabalho não informado"), "090");
}

void TCriticasRemunerado::DoValidacoesSagres() {
  if (IsEmpty(QStringLiteral("pub_tipovinculo2017"), ccTexto))
    AddErro(QStringLiteral("pub_tipovinculo2017"), s("Tipo de vínculo (SAGRES 2016/2017) não informado"),
            "099");
  if (IsEmpty(QStringLiteral("pub_atopessoal2017"), ccTexto))
    AddErro(QStringLiteral("pub_atopessoal2017"), s("Ato pessoal inicial (SAGRES 2016/2017) não informado"),
            "100");
  auto dado = [&](const char* c) { return !GetTexto(s(c)).isEmpty(); };
  if (!dado("pub_dataAdmissaoCom") && !dado("pub_codCargoCom") && !dado("pub_dataExoneracaoCom")) return;
  struct Regra {
    const char *campo, *mensagem, *codigo;
  };
  for (const Regra& r :
       {Regra{"pub_dataAdmissaoCom", "A data de admissão do cargo comissionado SAGRES deve ser informada",
              "200"},
        Regra{"pub_codCargoCom", "O cargo comissionado SAGRES deve ser informado", "201"},
        Regra{"pub_tipovinculoCom", "O tipo de vínculo comissionado SAGRES deve ser informado", "202"},
        Regra{"pub_atopessoalCom", "Ato pessoal inicial do cargo comissionado SAGRES deve ser informado",
              "203"}})
    if (IsEmpty(s(r.campo), ccTexto)) AddErro(s(r.campo), s(r.mensagem), s(r.codigo));
  if (dado("pub_dataExoneracaoCom") && IsEmpty(QStringLiteral("pub_atoExoneracaoCom"), ccTexto))
    AddErro(QStringLiteral("pub_atoExoneracaoCom"), s("Ato de exoneração não foi informado"), "204");
}

void TCriticasRemunerado::doValidarInformacoesComplementares() {
  DoValidarTrabalhadorCedido();
  DoValidarMandatoEletivo();
  DoValidarDirigenteSindical();
}

void TCriticasRemunerado::validarComplementares(const QStringList& categorias,
                                                const std::vector<const char*>& mensagens) {
  if (!categorias.contains(Direto(QStringLiteral("CodCategoriaEsocial")))) return;
  static const char* const colunas[] = {
      "info_compl_categoria", "info_compl_inscricao", "info_compl_matricula", "info_compl_data",
      "info_compl_onus",      "info_compl_regtrab",   "info_compl_regprev"};
  for (size_t i = 0; i < mensagens.size(); ++i) {
    if (!mensagens[i]) continue;
    const QString coluna = s(colunas[i]);
    GetField(coluna);
    const bool vazio = i == 3 ? IsEmpty(coluna, ccData) : Direto(coluna).isEmpty();
    if (vazio) AddErro(coluna, s(mensagens[i]));
  }
}

void TCriticasRemunerado::DoValidarTrabalhadorCedido() {
  validarComplementares(
      {QStringLiteral("305"), QStringLiteral("410")},
      {"Categoria de origem do trabalhador cedido/conselho não informada",
       "Inscrição da empresa cedente não informado", "Matrícula do trabalhador cedido/conselho não informada",
       "Data de admissão do trabalhador cedido/conselho não informada",
       "Ônus da cessão/requisição do trabalhador cedido/conselho não informada",
       "Tipo de regime trabalhista do trabalhador cedido/conselho não informado",
       "Tipo de regime previdenciário do trabalhador cedido/conselho não informado"});
}

void TCriticasRemunerado::DoValidarMandatoEletivo() {
  validarComplementares(
      {QStringLiteral("304")},
      {"Categoria de origem do mandato eletivo não informada",
       "Inscrição de origem do mandato eletivo não informado", "Matrícula do mandato eletivo não informada",
       "Data de exercício do mandato eletivo não informada", nullptr,
       "Tipo de regime trabalhista do mandato eletivo não informado",
       "Tipo de regime previdenciário do mandato eletivo não informado"});
}

void TCriticasRemunerado::DoValidarDirigenteSindical() {
  validarComplementares({QStringLiteral("401")},
                        {"Categoria de origem do dirigente sindical não informada",
                         "Inscrição de origem do dirigente sindical não informado",
                         "Matrícula do dirigente sindical não informada",
                         "Data de admissão/início do dirigente sindical não informada", nullptr,
                         "Tipo de regime trabalhista do dirigente sindical não informado",
                         "Tipo de regime previdenciário do dirigente sindical não informado"});
}

void TCriticasRemunerado::DoValidarValeRefeicao() {
  const QString base = GetTexto(QStringLiteral("baseProcessoVales"));
  int tabela = 0, dias = 0;
  // The three blocks share the two values: a block whose columns are missing
  // keeps the ones read before it.
  auto ler = [&](const char* campoTabela, const char* campoDias) {
    if (FieldExists(s(campoTabela))) tabela = Inteiro(s(campoTabela));
    if (FieldExists(s(campoDias))) dias = Inteiro(s(campoDias));
  };
  struct Vale {
    const char *check, *tabela, *dias, *campoTabela, *campoDias, *msgTabela, *msgDias, *codTabela, *codDias;
  };
  for (const Vale& v : {Vale{"chkVR", "idvalerefeicao", "tabelaDias", "tabelaVR", "tabelaDiasVR",
                             "Vale-refeição: Tabela de vale não selecionada",
                             "Vale-refeição: Tabela de dias não selecionada", "360", "361"},
                        Vale{"chkVA", "idvaleVA", "tabelaDiasVA", "tabelaVA", "tabelaDiasVA",
                             "Vale-alimentação: Tabela de vale não selecionada",
                             "Vale-alimentação: Tabela de dias não selecionada", "364", "365"},
                        Vale{"chkCB", "idvaleCB", "tabelaDiasCB", "tabelaCB", "tabelaDiasCB",
                             "Cesta básica: Tabela de vale não selecionada",
                             "Cesta básica: Tabela de dias não selecionada", "366", "367"}}) {
    if (GetTexto(s(v.check)) != u"1") continue;
    ler(v.tabela, v.dias);
    if (tabela < 1) AddErro(s(v.campoTabela), s(v.msgTabela), s(v.codTabela));
    if (dias < 1 && base != u"E") AddErro(s(v.campoDias), s(v.msgDias), s(v.codDias));
    if (QLatin1String(v.check) == u"chkVR" && Inteiro(QStringLiteral("quantidadepordia")) < 1)
      AddErro(QStringLiteral("QuantidadePorDia"), s("Vale-refeição: Quantidade por dia não informada"),
              "362");
  }
}

void TCriticasRemunerado::DoValidarValeTransporte() {
  if (!FieldExists(QStringLiteral("totalRegistroVT"))) return;
  const int total = Inteiro(QStringLiteral("totalRegistroVT"));
  if (total < 0 || (total == 0 && GetTexto(QStringLiteral("bilheteEletronico")).isEmpty())) return;
  const QString base = GetTexto(QStringLiteral("baseProcessoVales"));
  if (Bruto(QStringLiteral("TabelaDiasValeTransporte")).isEmpty() && base != u"E")
    AddErro(QStringLiteral("transporteTabelaDias"), s("Vale-transporte: Tabela de dias não selecionada"),
            "109");
  const QString percentual = GetTexto(QStringLiteral("percentualValeTrasporte"));
  const QString campo = QStringLiteral("transportePercentualDesconto");
  if (percentual.isEmpty()) {
    AddErro(campo, s("Vale-transporte: Percentual de desconto não informado"), "110");
    return;
  }
  const double maximo = GetNumero(QStringLiteral("percentualMaximoVT"));
  if (maximo != 0 && maximo < GetNumero(QStringLiteral("percentualValeTrasporte")))
    AddErro(campo,
            s("O % de desconto do vale transporte informado é superior ao máximo definido nos parâmetros"),
            "111");
}

}  // namespace kelpo::ui
