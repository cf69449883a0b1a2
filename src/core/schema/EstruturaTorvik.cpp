#include "core/schema/EstruturaTorvik.h"

#include "core/base/CodigosSistema.h"
#include "core/base/Ganchos.h"
#include "core/dictionary/DictionaryError.h"
#include "core/schema/DeclaracaoTabela.h"
#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core {

using namespace schema;

namespace {

struct Passo {
  std::span<const TabelaDecl> lista;
  const char* tabela;
};

// The general tables, foreign-key targets first.
const Passo kParteGeral[] = {
    {kTabelasConfiguracao, "configuracao_contabil_anual"},
    {kTabelasConfiguracao, "bancoDados"},
    {kTabelasConfiguracao, "modulos"},
    {kTabelasReferencia, "tabela_Cbo"},
    {kTabelasReferencia, "tabela_Cnae"},
    {kTabelasConfiguracao, "configuracoes"},
    {kTabelasLegais, "tabela_inss"},
    {kTabelasLegais, "tabela_inss_faixas"},
    {kTabelasLegais, "tabela_rpps"},
    {kTabelasLegais, "tabela_rpps_vigencias"},
    {kTabelasLegais, "tabela_rpps_faixas"},
    {kTabelasLegais, "tabela_rpps_abono_familia"},
    {kTabelasLegais, "tabela_irrf"},
    {kTabelasLegais, "tabela_irrf_Faixas"},
    {kTabelasLegais, "tabela_salariofamilia"},
    {kTabelasUsuarios, "grupos_usuario"},
    {kTabelasUsuarios, "grupos_acessos"},
    {kTabelasUsuarios, "portal_visao_acessos"},
    {kTabelasUsuarios, "acessos_rotinas"},
    {kTabelasUsuarios, "portal_colaborador_bloqueio"},
    {kTabelasUsuarios, "usuarios"},
    {kTabelasFiltros, "relatorios_filtros"},
    {kTabelasFiltros, "filtros"},
    {kTabelasFiltros, "filtro_campos"},
    {kTabelasFiltros, "filtro_ordens"},
    {kTabelasReferencia, "tabela_municipios"},
    {kTabelasReferencia, "tabela_cursosFormacao"},
    {kTabelasReferencia, "tabela_cid"},
    {kTabelasFormulasLayouts, "formulas"},
    {kTabelasReferencia, "tabela_grauescolaridades"},
    {kTabelasReferencia, "tabela_Idiomas"},
    {kTabelasReferencia, "tabela_Caracteristicas"},
    {kTabelasReferencia, "tabela_areasGeograficas"},
    {kTabelasReferencia, "tabela_Habilidades"},
    {kTabelasFormulasLayouts, "layouts"},
    {kTabelasFormulasLayouts, "layouts_registros"},
    {kTabelasFormulasLayouts, "layouts_campos"},
    {kTabelasFormulasLayouts, "layouts_registros_ordem"},
    {kTabelasFormulasLayouts, "layouts_registros_quebras"},
    {kTabelasReferencia, "bancos"},
    {kTabelasReferencia, "agencias"},
    {kTabelasReferencia, "tabela_competencias"},
    {kTabelasReferencia, "cargahoraria"},
    {kTabelasReferencia, "niveis_alcadas"},
    {kTabelasCargosDepartamentos, "cs_familias_cargos"},
    {kTabelasCargosDepartamentos, "cs_fam_cargos_habilidades"},
    {kTabelasCargosDepartamentos, "cs_fam_cargos_Idiomas"},
    {kTabelasCargosDepartamentos, "cs_fam_cargos_competencias"},
    {kTabelasCargosDepartamentos, "cs_familias_funcoes"},
    {kTabelasCargosDepartamentos, "cs_fam_funcoes_habilidades"},
    {kTabelasCargosDepartamentos, "cs_fam_funcoes_Idiomas"},
    {kTabelasCargosDepartamentos, "cs_fam_funcoes_competencias"},
    {kTabelasCargosDepartamentos, "cargos"},
    {kTabelasReferencia, "tipo_logradouro"},
    {kTabelasCargosDepartamentos, "departamentos"},
    {kTabelasConfiguracao, "configuracao_voz"},
};

const Passo kEstrutura2[] = {
    {kTabelasRespostasEmails, "quest_respostas"},
    {kTabelasSalarios, "cs_tabela_salarios"},
    {kTabelasSalarios, "cs_salarios_steps"},
    {kTabelasSalarios, "fp_lote_reajusteSalarial"},
    {kTabelasSalarios, "fp_lote_itens_reajSal"},
    {kTabelasSalarios, "fp_lote_MP936"},
    {kTabelasSalarios, "fp_lote_itens_MP936"},
    {kTabelasRespostasEmails, "hierarquias_faturamento"},
    {kTabelasRespostasEmails, "modelo_emails"},
    {kTabelasRespostasEmails, "email_lote"},
    {kTabelasRespostasEmails, "controle_processamento"},
    {kTabelasRespostasEmails, "pessoas_transferencias"},
};

TTabela* registrar(TDatabase& db, const TabelaDecl& d, const QStringList& fksAdiadas = {}) {
  return db.addTabela(construirTabela(d, db, fksAdiadas));
}

}  // namespace

TEstruturaTorvik::TEstruturaTorvik(TVarianteEstrutura variante)
    : variante_(variante), extensoes_(ganchos().obter<TExtensoesEstrutura>()) {
  if (!extensoes_) extensoes_ = std::make_shared<const TExtensoesEstrutura>();
  montarEstrutura();
  montarEstrutura2();
  montadas_ = {};
  montarEstruturaFolha();
  montarEstruturaMedicina();
  montarEstruturaBeneficio();
  montarEstruturaCargoSalario();
  montarEstruturaPontoEletronico();
  montarEstruturaGestaoPessoas();
  montarEstruturaSelecao();
  montarEstruturaTreinamento();
  montarPosEstrutura();
  montarTabelasHistoricas();
  passo(extensoes_->montarEstruturaSagres);
  if (integrarVOZ()) passo(extensoes_->montarIntegracaoVOZ);
  passo(extensoes_->montarEstruturaBrenn);
  montarEstruturaAuxiliarPessoas();
  montarTabelas_eSocial();
  if (variante_ == TVarianteEstrutura::Torvik) passo(extensoes_->MontarJobs);
}

void TEstruturaTorvik::passo(const TExtensoesEstrutura::Passo& p) {
  if (p) p(*this);
}

void TEstruturaTorvik::moduloPasso(bool& flag, const TExtensoesEstrutura::Passo& p) {
  if (flag) return;
  flag = true;
  passo(p);
}

void TEstruturaTorvik::montarEstruturaFolha() {
  moduloPasso(montadas_.estruturaFolha, extensoes_->montarEstruturaFolha);
}
void TEstruturaTorvik::montarEstruturaMedicina() {
  moduloPasso(montadas_.estruturaMedicina, extensoes_->montarEstruturaMedicina);
}
void TEstruturaTorvik::montarEstruturaBeneficio() {
  moduloPasso(montadas_.estruturaBeneficio, extensoes_->montarEstruturaBeneficio);
}
void TEstruturaTorvik::montarEstruturaCargoSalario() {
  moduloPasso(montadas_.estruturaCargoSalarios, extensoes_->montarEstruturaCargoSalario);
}
void TEstruturaTorvik::montarEstruturaPontoEletronico() {
  moduloPasso(montadas_.estruturaPonto, extensoes_->montarEstruturaPontoEletronico);
}
void TEstruturaTorvik::montarEstruturaGestaoPessoas() {
  moduloPasso(montadas_.estruturaGestaoPessoas, extensoes_->montarEstruturaGestaoPessoas);
}
void TEstruturaTorvik::montarEstruturaSelecao() {
  moduloPasso(montadas_.estruturaSelecao, extensoes_->montarEstruturaSelecao);
}
void TEstruturaTorvik::montarEstruturaTreinamento() {
  moduloPasso(montadas_.estruturaTreinamento, extensoes_->montarEstruturaTreinamento);
}

void TEstruturaTorvik::montarTypes() {
  Estrutura().addType(QStringLiteral("TListSEFIP"), QStringLiteral("table of varchar(2)"));
}

void TEstruturaTorvik::ParteGeral() {
  for (const Passo& p : kParteGeral) registrar(Estrutura(), declaracaoObrigatoria(p.lista, p.tabela));
  montarEstruturaSindicatos();
}

void TEstruturaTorvik::montarEstruturaSindicatos() {
  if (extensoes_->montarEstruturaSindicatos) {
    extensoes_->montarEstruturaSindicatos(*this);
    return;
  }
  registrar(Estrutura(), kTabelaSindicatos.front());
}

void TEstruturaTorvik::montarEstrutura() {
  TDatabase& db = Estrutura();
  db.addModulo(MODULO_GERAL);
  ParteGeral();

  // The judicial processes and the employer hierarchy refer to each other.
  const QStringList processoHierarquia{QStringLiteral("codHierarquiaMatriz")};
  for (const TabelaDecl& d : kTabelasRegistrosGerais)
    registrar(db, d, qstrcmp(d.nome, "tabela_processos_judiciais") == 0 ? processoHierarquia : QStringList{});
  for (const TabelaDecl& d : kTabelasHierarquias) {
    registrar(db, d);
    if (qstrcmp(d.nome, "hierarquias") == 0)
      adicionarForeignKeys(declaracaoObrigatoria(kTabelasRegistrosGerais, "tabela_processos_judiciais"),
                           *db.getTabela(QStringLiteral("tabela_processos_judiciais")), db,
                           processoHierarquia);
  }
  for (const TabelaDecl& d : kTabelasUnidadesNegocio) registrar(db, d);
  for (const TabelaDecl& d : kTabelasLotacoes) registrar(db, d);

  montarEstruturaPessoas();
  if (variante_ == TVarianteEstrutura::Torvik) montarTypes();

  for (const TabelaDecl& d : kTabelasPerfilPessoas) registrar(db, d);
  for (const TabelaDecl& d : kTabelasAuditoria) registrar(db, d);
  for (const TabelaDecl& d : kTabelasEstabelecimentos) {
    registrar(db, d);
    if (qstrcmp(d.nome, "estabelecimentos") != 0) continue;
    // The establishment a person works in.
    TTabela* pessoas = db.getTabela(QStringLiteral("pessoas"));
    pessoas->addCampo(std::make_unique<TCampo>(QStringLiteral("idEstabelecimento"),
                                               QStringLiteral("Cód do estabelecimento do colaborador"), tcInt,
                                               tcNull));
    pessoas->addForeignKey({QStringLiteral("idEstabelecimento")},
                           db.getTabela(QStringLiteral("estabelecimentos")), {QStringLiteral("id")},
                           tfRestrict, tfRestrict, true);
  }
  for (const TabelaDecl& d : kTabelasContratos) registrar(db, d);
  for (const TabelaDecl& d : kTabelasFeriasMovimentacoes) registrar(db, d);
  for (const TabelaDecl& d : kTabelasAtestados) {
    const bool saude = qstrcmp(d.nome, "smt_estab_saude") == 0 || qstrcmp(d.nome, "smt_tabela_lesoes") == 0;
    if (saude) db.setPosicaoModulo(QStringLiteral("SMT"));
    registrar(db, d);
    if (saude) db.setPosicaoModulo(MODULO_GERAL);
  }
  for (auto lista : {kTabelasCompetenciasRelatorios, kTabelasEscalas, kTabelasPaineis,
                     kTabelasValeTransportePlanoContas, kTabelasQuestionarios})
    for (const TabelaDecl& d : lista) registrar(db, d);
}

void TEstruturaTorvik::montarEstruturaPessoas() {
  TDatabase& db = Estrutura();
  for (const TabelaDecl& d : kTabelaPessoas) registrar(db, d);
  for (const TabelaDecl& d : kTabelasProcessosBeneficiarios) registrar(db, d);
}

void TEstruturaTorvik::montarEstrutura2() {
  for (const Passo& p : kEstrutura2) registrar(Estrutura(), declaracaoObrigatoria(p.lista, p.tabela));
}

void TEstruturaTorvik::montarTabelas_eSocial() {
  TDatabase& db = Estrutura();
  passo(extensoes_->montarEstruturaESocial);
  for (const TabelaDecl& d : kTabelasControleESocial) {
    if (!d.copiaDe || d.descricao[0] != '\0') {
      registrar(db, d);
      continue;
    }
    // A deletion copy: the source's columns under the source's description.
    const QString descricao =
        db.getTabela(QString::fromUtf8(d.copiaDe))->getDescricao() + QStringLiteral(" (Exclusão)");
    auto t = std::make_unique<TTabela>(QString::fromUtf8(d.nome), descricao);
    ClonarTabela(QString::fromUtf8(d.copiaDe), *t);
    t->enableLog(false);
    db.addTabela(std::move(t));
  }
}

void TEstruturaTorvik::montarCamposExtras() {
  passo(extensoes_->montarCamposExtras);
  montarTabelasTemporarias();
  if (variante_ == TVarianteEstrutura::Torvik) montarObjetosBanco();
}

void TEstruturaTorvik::montarObjetosBanco() {
  // A trigger is declared only when every table it touches is: run before
  // the last table, it would be left out without a word.
  passo(extensoes_->montarTriggers);
  passo(extensoes_->montarTriggersPessoas);
  passo(extensoes_->MontarTriggersESocial);
}

}  // namespace kelpo::core
