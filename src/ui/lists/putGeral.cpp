// The lists of putGeral that take arguments, share rows with another list or
// depend on the dictionary, the employer's regime, the active modules or the
// code masks.
#include "ui/lists/putGeral.h"

#include "core/base/Constantes.h"
#include "core/base/InterfaceProgramas.h"
#include "core/base/uFuncoesExtras.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "core/util/uRegimeEmpresa.h"
#include "ui/lists/ListaCodigos.h"

namespace kelpo::ui {

namespace {

constexpr LinhaCodigo kStatusMasculino[] = {{"A", "Ativo"}, {"I", "Inativo"}};
constexpr LinhaCodigo kStatusFeminino[] = {{"A", "Ativa"}, {"I", "Inativa"}};
constexpr LinhaCodigo kMeses[] = {{"1", "Janeiro"},  {"2", "Fevereiro"}, {"3", "Março"},
                                  {"4", "Abril"},    {"5", "Maio"},      {"6", "Junho"},
                                  {"7", "Julho"},    {"8", "Agosto"},    {"9", "Setembro"},
                                  {"10", "Outubro"}, {"11", "Novembro"}, {"12", "Dezembro"}};
constexpr LinhaCodigo kEstados[] = {
    {"AC", "Acre"},        {"AL", "Alagoas"},   {"AM", "Amazonas"},          {"AP", "Amapá"},
    {"BA", "Bahia"},       {"CE", "Ceará"},     {"DF", "Distrito Federal"},  {"ES", "Espírito Santo"},
    {"GO", "Goiás"},       {"MA", "Maranhão"},  {"MG", "Minas Gerais"},      {"MS", "Mato Grosso do Sul"},
    {"MT", "Mato Grosso"}, {"PA", "Pará"},      {"PB", "Paraíba"},           {"PE", "Pernambuco"},
    {"PI", "Piauí"},       {"PR", "Paraná"},    {"RJ", "Rio de Janeiro"},    {"RN", "Rio Grande do Norte"},
    {"RO", "Rondônia"},    {"RR", "Roraima"},   {"RS", "Rio Grande do Sul"}, {"SC", "Santa Catarina"},
    {"SE", "Sergipe"},     {"SP", "São Paulo"}, {"TO", "Tocantins"}};
constexpr LinhaCodigo kClassificacaoCondicao[] = {
    {"1", "Refugiado"},
    {"2", "Solicitante de refúgio"},
    {"3", "Permanência no Brasil em razão de reunião familiar"},
    {"4", "Beneficiado pelo acordo entre países do Mercosul"},
    {"5", "Dependente de agente diplomático/consular de países que mantém convênio com o Brasil"},
    {"6", "Beneficiado pelo Tratado de Amizade, Cooperação e Consulta entre o Brasil e Portugal"},
    {"7", "Outra condição"}};
constexpr LinhaCodigo kTempoResidencia[] = {{"1", "Prazo indeterminado"}, {"2", "Prazo determinado"}};
constexpr LinhaCodigo kSistemaPontoEletronico[] = {
    {"00", "Somente para empresas sem vínculos (Rais Negativa)"},
    {"01",
     "Estabelecimento não adotou sistema de controle porque em nenhum mês do ano-base possuía mais de 10 "
     "trabalhadores celetistas ativos"},
    {"02", "Estabelecimento adotou sistema manual"},
    {"03", "Estabelecimento adotou sistema mecânico"},
    {"04", "Estabelecimento adotou Sistema de Registro Eletrônico de Ponto - SREP (Portaria 1.510/2009)"},
    {"05",
     "Estabelecimento adotou sistema não eletrônico alternativo previsto no art.1º da Portaria 373/2011"},
    {"06", "Estabelecimento adotou sistema eletrônico alternativo previsto na Portaria 373/2011"}};
constexpr LinhaCodigo kTipoInscricao[] = {{"1", "CNPJ"}, {"2", "CEI"}, {"3", "CPF"}};
constexpr LinhaCodigo kInscricaoESocial[] = {{"1", "CNPJ"}, {"2", "CPF"}};
constexpr LinhaCodigo kLeiMinisterioIsencao[] = {
    {"CNAS", "Conselho Nacional de Assistência Social"},
    {"MEC", "Ministério da Educação"},
    {"MS", "Ministério da Saúde"},
    {"MDS", "Ministério do Desenvolvimento Social e Combate à Fome"},
    {"LEI", "Lei Específica"}};
constexpr LinhaCodigo kTipoProcesso[] = {{"A", "Administrativo"}, {"J", "Judicial"}};
constexpr LinhaCodigo kTipoContaFgts[] = {{"0", "Conta corrente"}, {"1", "Conta poupança"}};
constexpr LinhaCodigo kTiposRemessaNIS[] = {{"O", "Remessa original"}, {"R", "Remessa retificadora"}};
constexpr LinhaCodigo kAvisoPrevioDispensa[] = {{"0", "Indenizado"}, {"1", "Trabalhado"}, {"2", "Dispensa"}};

constexpr LinhaCodigo kTipoPessoaPrivada[] = {
    {"T", "Todos"}, {"F", "Funcionários"}, {"E", "Estagiários"}, {"D", "Diretores"}, {"A", "Autônomos"}};
constexpr LinhaCodigo kTipoPessoaPublica[] = {{CODIGO_TODOS_TIPOS_PESSOA_PUBLICA, "Todos"},
                                              {"F", "Funcionários"},
                                              {"S", "Servidores"},
                                              {"E", "Estagiários"},
                                              {"T", "Aposentados"},
                                              {"P", "Pensionistas"}};
constexpr LinhaCodigo kTipo_PessoaPrivada[] = {
    {"F", "Funcionário"}, {"E", "Estagiário"}, {"D", "Diretor"}, {"A", "Autônomo"}};
constexpr LinhaCodigo kTipo_PessoaPublica[] = {{"F", "Funcionários"}, {"S", "Servidores"},
                                               {"E", "Estagiários"},  {"T", "Aposentados"},
                                               {"P", "Pensionistas"}, {"A", "Autônomo"}};

struct TelaParametros {
  const char* modulo;  // empty: always listed
  const char* tela;
  const char* caminho;
  const char* tabela;
};
constexpr TelaParametros kTelasComParametros[] = {
    {"SEL", "FormCandidato", "Cadastros >> Candidato", "candidatos"},
    {"SEL", "FormCursoCandidato", "Cadastros >> Candidato >> Cursos de formação", "cand_cursos"},
    {"SEL", "FormExperienciasCandidato", "Cadastros >> Candidato >> Experiências profissionais",
     "cand_experiencias"},
    {"SEL", "FormRequisicao", "Cadastros >> Requisição", "sel_requisicoes"},
    {"FP", "FormFuncionario", "Cadastros >> Colaboradores >> Funcionários", "pessoas"},
    {"FP", "FormSocioDiretor", "Cadastros >> Colaboradores >> Sócios / Diretores", "pessoas"},
    {"FP", "FormAutonomo", "Cadastros >> Colaboradores >> Autônomos", "pessoas"},
    {"FP", "FormEstagiario", "Cadastros >> Colaboradores >> Estagiários", "pessoas"},
    {"FP", "FormEstatutario", "Cadastros >> Colaboradores >> Servidores / Estatutários", "pessoas"},
    {"FP", "FormServidorAposentado", "Cadastros >> Colaboradores >> Aposentados", "pessoas"},
    {"FP", "FormPensionista", "Cadastros >> Colaboradores >> Pensionistas", "pessoas"},
    {"SMT", "FormAtestadoMedicoColaborador", "Colaboradores >> Atestados médicos", "pessoas_atestados"},
    {"SMT", "FormExameClinico", "Medicina >> Exames >> Clínicos", "smt_exames_clinicos"},
    {"SMT", "FormExameLaboratorial", "Medicina >> Exames >> Laboratoriais", "smt_exames_laboratoriais"},
    {"SMT", "FormExameAudiometrico", "Medicina >> Exames >> Audiométricos", "smt_exames_audiometricos"},
    {"SMT", "FormASO", "Medicina >> ASO", "smt_aso"},
    {"SMT", "FormCATCadastro", "Segurança >> (RAT/CAT)", "smt_cat"},
    {"", "FormDepartamento", "Cadastros >> Departamento", "departamentos"},
    {"", "FormHierarquia", "Cadastros >> Hierarquia empresarial", "hierarquias"},
    {"GPE", "FormTerceiros", "Recursos Humanos >> Terceiros", "pessoas"},
};

constexpr const char* kTabelasControladas[] = {"pessoas",
                                               "hierarquias",
                                               "departamentos",
                                               "cargos",
                                               "funcoes",
                                               "pessoas_dependentes",
                                               "func_pensionistas",
                                               "fp_eventos",
                                               "fp_pag_convenios",
                                               "sindicatos",
                                               "sel_processos",
                                               "candidatos",
                                               "sel_requisicoes",
                                               "pessoas_movimentacoes",
                                               "pessoas_anotacoes",
                                               "smt_profissionais",
                                               "smt_laboratorios",
                                               "epi_itens",
                                               "epi_fabricantes",
                                               "smt_tabela_medidores",
                                               "pessoas_medicamentos",
                                               "pessoas_anamnese",
                                               "pessoas_atestados",
                                               "beneficios",
                                               "smt_exames_clinicos",
                                               "smt_exames_audiometricos",
                                               "smt_exames_laboratoriais",
                                               "smt_aso",
                                               "pcmso",
                                               "ppra",
                                               "smt_cat",
                                               "ben_movimentacao_mensal",
                                               "pessoas_beneficios",
                                               "ben_fornecedores",
                                               "ppra_cronograma",
                                               "cs_tabela_salarios",
                                               "cs_pesquisas",
                                               "cs_tabela_empresas",
                                               "tabela_estabelecimentos_ensino",
                                               "pessoas_contratos_trabalho",
                                               "tre_tabela_recursos",
                                               "tre_tabela_entidades",
                                               "tre_tabela_instrutores",
                                               "tre_tabela_cursos",
                                               "epc_itens",
                                               "treinamentos",
                                               "smt_agenda",
                                               "fp_centrocustos",
                                               "pessoas_cursos"};

void adicionarPorFlag(rtl::TStringList& items, std::span<const LinhaCodigo> tabela, bool exibeCodigo) {
  adicionarLinhas(items, tabela, exibeCodigo ? FormaTexto::CodigoNome : FormaTexto::Nome);
}

bool empregadorPublico() {
  return core::getRegimeEmpresa(core::getConnection())->isPublica();
}

void adicionarQuebras(rtl::TStringList& items, const QString& mascara) {
  const int niveis = int(mascara.count(u'.')) + 1;
  adicionarItem(items, QStringLiteral("Sem quebra"), QStringLiteral("0"), QStringLiteral("Sem quebra"));
  for (int n = 1; n <= niveis; ++n) {
    const QString texto = QString::number(n) + QStringLiteral("º Nível");
    adicionarItem(items, texto, QString::number(n), texto);
  }
}

}  // namespace

void putSimNaoVazio(rtl::TStringList& items, bool vazio) {
  if (vazio) adicionarBranco(items);
  putSimNao(items);
}

void putStatus(rtl::TStringList& items, const QString& tipo) {
  if (tipo == u"M")
    adicionarLinhas(items, kStatusMasculino, FormaTexto::Nome);
  else
    adicionarLinhas(items, kStatusFeminino, FormaTexto::Nome);
}
void putStatus(rtl::TStringList& items) {
  putStatus(items, QStringLiteral("M"));
}

void putMesesZero(rtl::TStringList& items, bool zeroEsquerda) {
  for (int i = 0; i < 12; ++i) {
    QString codigo = QString::fromUtf8(kMeses[i].codigo);
    if (zeroEsquerda && i < 9) codigo.prepend(u'0');
    adicionarItem(items, QString::fromUtf8(kMeses[i].nome), codigo, QString::fromUtf8(kMeses[i].nome));
  }
}
void putMeses(rtl::TStringList& items) {
  putMesesZero(items, false);
}
void putMeses(rtl::TStringList& items, bool vazio) {
  if (vazio) adicionarBranco(items);
  putMesesZero(items, false);
}
void putMesesCompetencia13(rtl::TStringList& items) {
  putMesesZero(items, false);
  adicionarItem(items, QStringLiteral("Competência 13"), QStringLiteral("13"),
                QStringLiteral("Competência 13"));
}

void putEstados(rtl::TStringList& items, bool branco) {
  if (branco) adicionarBranco(items);
  adicionarLinhas(items, kEstados, FormaTexto::Nome);
}
void putEstados(rtl::TStringList& items) {
  putEstados(items, false);
}

void putClassificacaoCondicao(rtl::TStringList& items, bool codigo) {
  adicionarPorFlag(items, kClassificacaoCondicao, codigo);
}
void putTempoResidencia(rtl::TStringList& items, bool codigo) {
  adicionarPorFlag(items, kTempoResidencia, codigo);
}
void putSistemaPontoEletronico(rtl::TStringList& items, bool exibeCodigo) {
  adicionarPorFlag(items, kSistemaPontoEletronico, exibeCodigo);
}
void putSistemaPontoEletronicoCheck(rtl::TStringList& items) {
  putSistemaPontoEletronico(items, true);
}

void putTiposRemessaNIS(rtl::TStringList& items, bool exibeCodigo) {
  for (const LinhaCodigo& linha : kTiposRemessaNIS) {
    const QString codigo = QString::fromUtf8(linha.codigo).trimmed();
    const QString nome = QString::fromUtf8(linha.nome).trimmed();
    adicionarItem(items, exibeCodigo ? codigo + QStringLiteral(" - ") + nome : nome, codigo, nome);
  }
}

void PutTipoInscricao(rtl::TStringList& items, bool incluirCPF) {
  adicionarLinhas(items, kTipoInscricao, FormaTexto::Nome,
                  [incluirCPF](const QString& codigo) { return incluirCPF || codigo != u"3"; });
}

void putInscricaoESocial(rtl::TStringList& items, bool permitirBranco) {
  if (permitirBranco) adicionarBranco(items);
  adicionarLinhas(items, kInscricaoESocial, FormaTexto::Nome);
}
void putInscricaoESocial(rtl::TStringList& items) {
  putInscricaoESocial(items, false);
}
void putInscricaoESocialCheck(rtl::TStringList& items) {
  putInscricaoESocial(items, true);
}

void putLeiMinisterioIsencao(rtl::TStringList& items) {
  adicionarBranco(items);
  adicionarLinhas(items, kLeiMinisterioIsencao, FormaTexto::CodigoNome);
}
void putTipoProcRAT(rtl::TStringList& items) {
  adicionarBranco(items);
  adicionarLinhas(items, kTipoProcesso, FormaTexto::Nome);
}
void putTipoProcFAP(rtl::TStringList& items) {
  adicionarBranco(items);
  adicionarLinhas(items, kTipoProcesso, FormaTexto::Nome);
}
void putTipoContaFgts(rtl::TStringList& items) {
  adicionarBranco(items);
  adicionarLinhas(items, kTipoContaFgts, FormaTexto::Nome);
}

void PutTiposAvisoPrevio(rtl::TStringList& items, bool opcDispensa) {
  adicionarLinhas(items, std::span(kAvisoPrevioDispensa).first(opcDispensa ? 3 : 2), FormaTexto::Nome);
}

void putFormaCalculoIndividual(rtl::TStringList& items) {
  putFormaCalculoResultadoFinal(items);
}

void putTelasComParametros(rtl::TStringList& items) {
  for (const TelaParametros& tela : kTelasComParametros) {
    const QString modulo = QString::fromUtf8(tela.modulo);
    if (!modulo.isEmpty() && !(core::programasI && core::programasI->temModuloAtivo(modulo))) continue;
    adicionarItem(items, QString::fromUtf8(tela.caminho), QString::fromUtf8(tela.tela),
                  QString::fromUtf8(tela.tabela));
  }
}

void putTabelasControladas(rtl::TStringList& items) {
  const std::shared_ptr<const core::TDatabase> dicionario = core::dicionarioPublicado();
  if (!dicionario) return;
  for (const char* nome : kTabelasControladas) {
    const core::TTabela* tabela = dicionario->getTabela(QString::fromUtf8(nome));
    if (!tabela) continue;
    adicionarItem(items, tabela->getDescricao(), tabela->getNome(), tabela->getDescricao());
  }
}

void putQuebraDepartamento(rtl::TStringList& items) {
  adicionarQuebras(items, core::MASK_DEPARTAMENTO);
}
void putQuebraCCusto(rtl::TStringList& items) {
  adicionarQuebras(items, core::MASK_CENTROCUSTO);
}

void putTipoPessoa(rtl::TStringList& items, bool publica) {
  if (publica)
    adicionarLinhas(items, kTipoPessoaPublica, FormaTexto::Nome);
  else
    adicionarLinhas(items, kTipoPessoaPrivada, FormaTexto::Nome);
}
void putTipoPessoa(rtl::TStringList& items) {
  putTipoPessoa(items, empregadorPublico());
}

bool todosTiposPessoa(const QString& codigo, bool publica) {
  return codigo == (publica ? QString::fromLatin1(CODIGO_TODOS_TIPOS_PESSOA_PUBLICA) : QStringLiteral("T"));
}

void putTipo_Pessoa(rtl::TStringList& items, bool publica) {
  if (publica)
    adicionarLinhas(items, kTipo_PessoaPublica, FormaTexto::Nome);
  else
    adicionarLinhas(items, kTipo_PessoaPrivada, FormaTexto::Nome);
}
void putTipo_Pessoa(rtl::TStringList& items) {
  putTipo_Pessoa(items, empregadorPublico());
}

}  // namespace kelpo::ui
