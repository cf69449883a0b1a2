#include "core/schema/ColunasComuns.h"
#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasSmtTabelaFontesAcidente[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID do agente causador"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Nome do agente causador"},
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 9, .descricao = "Cód do agente acusador"},
};

constexpr IndexDecl indicesSmtTabelaFontesAcidente[] = {
    {.campos = "codigo", .nome = "smt_tabfon_codigo", .unico = true},
};

constexpr ColunaDecl colunasSmtTabelaPartesCorpo[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID da parte atingida"},
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 9,
     .nulo = tcNotNull,
     .descricao = "Codigo da parte atingida"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 75, .nulo = tcNotNull, .descricao = "Nome da parte corpo"},
};

constexpr ColunaDecl colunasSmtTabelaAtividadesperigosas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID da atividade perigosa"},
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 9,
     .nulo = tcNotNull,
     .descricao = "Codigo da atividade perigosa"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Descrição da atividade perigosa"},
};

constexpr ColunaDecl colunasSmtTabelaDiagnosticos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID do procedimento diagnóstico"},
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Codigo do procedimento diagnóstico"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 155,
     .nulo = tcNotNull,
     .descricao = "Descrição do procedimento diagnóstico"},
};

constexpr ColunaDecl colunasSmtTabelaAcidentes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID do acidente de trabalho"},
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 6,
     .nulo = tcNotNull,
     .descricao = "Codigo do acidente de trabalho"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Descrição do acidente de trabalho"},
};

constexpr ColunaDecl colunasSmtFuncoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID função smt"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome função smt"},
    {.nome = "controlaAgenda",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_smt_funcoes_controlaAgenda",
     .put = "putSimNao",
     .descricao = "Função controla agenda"},
    {.nome = "marcacaoExame",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_smt_funcoes_marcacaoExame",
     .put = "putSimNao",
     .descricao = "Função realiza exame"},
    {.nome = "emiteLaudo",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_smt_funcoes_emiteLaudo",
     .put = "putSimNao",
     .descricao = "Função emite laudo"},
};

constexpr IndexDecl indicesSmtFuncoes[] = {
    {.campos = "nome", .unico = true},
};

constexpr auto colunasSmtProfissionais = colunas(
    {
        {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
        {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome prof smt"},
        {.nome = "idPessoa", .tipo = tcInt, .descricao = "ID colaborador prof smt"},
        {.nome = "cpf", .tipo = tcVarchar, .tamanho = 11, .descricao = "CPF prof smt"},
        {.nome = "rg_Numero", .tipo = tcVarchar, .tamanho = 13, .descricao = "RG número prof smt"},
        {.nome = "rg_Orgao", .tipo = tcVarchar, .tamanho = 7, .descricao = "RG orgão exp prof smt"},
        {.nome = "rg_DataEmissao", .tipo = tcDate, .descricao = "RG dt emissão prof smt"},
        {.nome = "pis", .tipo = tcVarchar, .tamanho = 11, .descricao = "PIS prof smt"},
        {.nome = "conselho_Numero", .tipo = tcVarchar, .tamanho = 14, .descricao = "Núm conselho prof smt"},
        {.nome = "conselho_Sigla", .tipo = tcVarchar, .tamanho = 20, .descricao = "Sigla conselho prof smt"},
        {.nome = "conselho_Oc", .tipo = tcChar, .tamanho = 1, .descricao = "Órgão de classe do prof smt"},
        {.nome = "conselho_uf", .tipo = tcVarchar, .tamanho = 2, .descricao = "UF conselho prof smt"},
        {.nome = "situacao",
         .tipo = tcChar,
         .tamanho = 1,
         .nulo = tcNotNull,
         .valorDefault = "A",
         .descricao = "Situação prof smt"},
        {.nome = "idFuncaoSmt", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID função smt"},
        {.nome = "especialidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Especialidades prof smt"},
        {.nome = "agenda_horainicial", .tipo = tcTime, .descricao = "Hr inicio agenda prof"},
        {.nome = "agenda_horafinal", .tipo = tcTime, .descricao = "Hr final agenda prof"},
        {.nome = "agenda_interv_horainicial", .tipo = tcTime, .descricao = "Interv hr inicio agenda"},
        {.nome = "agenda_interv_horafinal", .tipo = tcTime, .descricao = "Interv hr final agenda"},
    },
    kColunasEndereco,
    {
        {.nome = "end_uf",
         .tipo = tcChar,
         .tamanho = 2,
         .check = "chk_smt_profissionais_end_uf",
         .put = "putEstados",
         .descricao = "UF colaborador"},
        {.nome = "fone_DDD", .tipo = tcChar, .tamanho = 2, .descricao = "DDD telefone profissional"},
        {.nome = "fone_Numero", .tipo = tcVarchar, .tamanho = 9, .descricao = "Núm telefone profissional"},
        {.nome = "email", .tipo = tcVarchar, .tamanho = 60, .descricao = "E-Mail profissional"},
    });

constexpr FkDecl fksSmtProfissionais[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
};

constexpr IndexDecl indicesSmtProfissionais[] = {
    {.campos = "idPessoa", .nome = "idPessoasmt_profissionais"},
};

constexpr ColunaDecl colunasSmtTabelaExames[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID exame"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome exame"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "L",
     .check = "chk_smt_tabela_exames_tipo",
     .put = "putTipoExameClinicoRelatorio",
     .descricao = "Tipo de exame"},
};

constexpr IndexDecl indicesSmtTabelaExames[] = {
    {.campos = "nome", .unico = true},
};

constexpr ColunaDecl colunasSmtTabelaCustos[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Cod custo exame"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome custo exame"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_smt_tabela_custos_status",
     .put = "putStatus",
     .descricao = "Status custo exame"},
};

constexpr ColunaDecl colunasSmtCustosExames[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codTabelaCustos",
     .tipo = tcChar,
     .tamanho = 2,
     .nulo = tcNotNull,
     .descricao = "Id tab custo exame"},
    {.nome = "idTipoExame", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id registro exame"},
    {.nome = "valor", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Valor custo exame"},
};

constexpr FkDecl fksSmtCustosExames[] = {
    {.campos = "codTabelaCustos", .tabela = "smt_tabela_custos", .referencias = "codigo"},
    {.campos = "idTipoExame", .tabela = "smt_tabela_exames", .referencias = "id"},
};

constexpr ColunaDecl colunasSmtTabelaRiscos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID agente risco"},
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 10, .descricao = "Código do agente de risco"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_smt_tabela_riscos_tipo",
     .put = "putTiposRiscos",
     .descricao = "Tipo agente risco"},
    {.nome = "agente",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Nome agente risco"},
};

constexpr IndexDecl indicesSmtTabelaRiscos[] = {
    {.campos = "codigo", .unico = true},
    {.campos = "tipo,agente", .excluir = true},
};

constexpr ColunaDecl colunasCargosRiscos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codcargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do cargo"},
    {.nome = "idrisco", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Risco"},
    {.nome = "tipoexposicao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_cargos_riscos_tipoexp",
     .put = "putTipoExposicao",
     .descricao = "Tipo da exposição"},
};

constexpr FkDecl fksCargosRiscos[] = {
    {.campos = "codcargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "idrisco", .tabela = "smt_tabela_riscos", .referencias = "id"},
};

constexpr ColunaDecl colunasFuncoesRiscos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codfuncao", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código da função"},
    {.nome = "idrisco", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Risco"},
    {.nome = "tipoexposicao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_funcoes_riscos_tipoexp",
     .put = "putTipoExposicaoFRisco",
     .descricao = "Tipo da exposição"},
};

constexpr FkDecl fksFuncoesRiscos[] = {
    {.campos = "codfuncao", .tabela = "funcoes", .referencias = "codigo"},
    {.campos = "idrisco", .tabela = "smt_tabela_riscos", .referencias = "id"},
};

constexpr ColunaDecl colunasSmtTabelaMedidores[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID tab medidor"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 80, .nulo = tcNotNull, .descricao = "Nome medidor"},
    {.nome = "unidade", .tipo = tcVarchar, .tamanho = 10, .descricao = "Unidade medida"},
    {.nome = "especificacao", .tipo = tcText, .descricao = "Especificação medidor"},
};

constexpr ColunaDecl colunasSmtLaboratorios[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID labotatório"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 80, .nulo = tcNotNull, .descricao = "Nome labotatório"},
    {.nome = "end_logradouro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Logradouro labotatório"},
    {.nome = "end_numero", .tipo = tcVarchar, .tamanho = 6, .descricao = "Numero labotatório"},
    {.nome = "numInscricao", .tipo = tcVarchar, .tamanho = 14, .descricao = "Numero do cnpj do labotatório"},
    {.nome = "end_complemento", .tipo = tcVarchar, .tamanho = 50, .descricao = "Complemento labotatório"},
    {.nome = "end_bairro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Bairro labotatório"},
    {.nome = "end_cep", .tipo = tcVarchar, .tamanho = 8, .descricao = "CEP labotatório"},
    {.nome = "end_cidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cidade labotatório"},
    {.nome = "end_uf",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_smt_laboratorios_end_uf",
     .put = "putEstados",
     .descricao = "UF labotatório"},
    {.nome = "fone1", .tipo = tcVarchar, .tamanho = 9, .descricao = "Fone 1 labotatório"},
    {.nome = "fone2", .tipo = tcVarchar, .tamanho = 9, .descricao = "Fone 2 labotatório"},
    {.nome = "fax", .tipo = tcVarchar, .tamanho = 9, .descricao = "Fax labotatório"},
    {.nome = "contato", .tipo = tcVarchar, .tamanho = 30, .descricao = "Contato labotatório"},
    {.nome = "email", .tipo = tcVarchar, .tamanho = 60, .descricao = "E-mail labotatório"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "smt_tabela_fontesAcidente",
     .descricao = "Tabela agentes causadores de acidentes",
     .log = "smt_tabela_fontesaci",
     .colunas = colunasSmtTabelaFontesAcidente,
     .indices = indicesSmtTabelaFontesAcidente},
    {.nome = "smt_tabela_partesCorpo",
     .descricao = "Tabela partes do corpo",
     .log = "smt_tabela_partescor",
     .colunas = colunasSmtTabelaPartesCorpo},
    {.nome = "smt_tabela_atividadesperigosas",
     .descricao = "Tabela das atividades perigosas, insalubres e/ou especiais",
     .log = "smt_tabela_atvperig",
     .colunas = colunasSmtTabelaAtividadesperigosas},
    {.nome = "smt_tabela_diagnosticos",
     .descricao = "Tabela de procedimentos diagnósticos",
     .log = "smt_tabela_procdiag",
     .colunas = colunasSmtTabelaDiagnosticos},
    {.nome = "smt_tabela_acidentes",
     .descricao = "Tabela de codificação de acidente de trabalho",
     .log = "smt_tabela_acidtrab",
     .colunas = colunasSmtTabelaAcidentes},
    {.nome = "smt_funcoes",
     .descricao = "Tabela funções SMT",
     .log = "smt_funcoes",
     .colunas = colunasSmtFuncoes,
     .indices = indicesSmtFuncoes},
    {.nome = "smt_profissionais",
     .descricao = "Tabela profissionais SMT",
     .log = "smt_profissionais",
     .colunas = colunasSmtProfissionais,
     .fks = fksSmtProfissionais,
     .indices = indicesSmtProfissionais},
    {.nome = "smt_tabela_exames",
     .descricao = "Tabela exames clínicos",
     .log = "smt_tabela_exames",
     .colunas = colunasSmtTabelaExames,
     .indices = indicesSmtTabelaExames},
    {.nome = "smt_tabela_custos",
     .descricao = "Tabela custo exame clínico",
     .log = "smt_tabela_custos",
     .colunas = colunasSmtTabelaCustos,
     .primaryKey = "codigo"},
    {.nome = "smt_custos_exames",
     .descricao = "Tabela exames clínicos (custos)",
     .log = "smt_custos_exames",
     .colunas = colunasSmtCustosExames,
     .fks = fksSmtCustosExames},
    {.nome = "smt_tabela_riscos",
     .descricao = "Tabela agentes de riscos",
     .log = "smt_tabela_riscos",
     .colunas = colunasSmtTabelaRiscos,
     .indices = indicesSmtTabelaRiscos},
    {.nome = "cargos_riscos",
     .descricao = "Tabela de riscos vinculados ao cargo",
     .log = "cargos_riscos",
     .colunas = colunasCargosRiscos,
     .fks = fksCargosRiscos},
    {.nome = "funcoes_riscos",
     .descricao = "Tabela de riscos vinculados à função",
     .log = "funcoes_riscos",
     .colunas = colunasFuncoesRiscos,
     .fks = fksFuncoesRiscos},
    {.nome = "smt_tabela_medidores",
     .descricao = "Tabela medidores",
     .log = "smt_tabela_medidores",
     .colunas = colunasSmtTabelaMedidores},
    {.nome = "smt_laboratorios",
     .descricao = "Tabela laboratórios",
     .log = "smt_laboratorios",
     .colunas = colunasSmtLaboratorios},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasMedicinaCadastros{kTabelas};

namespace {

constexpr ColunaDecl colunasHierarquias0[] = {
    {.nome = "grauRisco",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_hierarquias_grauRisco",
     .put = "putGrauRisco",
     .descricao = "Grau risco empresa"},
    {.nome = "pcmso_idcoordenador", .tipo = tcInt, .descricao = "ID coordenador(PCMSO)"},
    {.nome = "pcmso_dataInicial", .tipo = tcDate, .descricao = "Dt inicial PCMSO"},
    {.nome = "pcmso_dataFinal", .tipo = tcDate, .descricao = "Dt final PCMSO"},
    {.nome = "pcmso_ativo",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "1",
     .check = "chk_hierarquias_pcmso_ativo",
     .put = "putSimNao",
     .descricao = "PCMSO ativo"},
    {.nome = "ppp_idresponsavel", .tipo = tcInt, .descricao = "ID responsável(PPP)"},
    {.nome = "ppp_representante", .tipo = tcVarchar, .tamanho = 50, .descricao = "Representante PPP"},
    {.nome = "ppp_representanteNit", .tipo = tcVarchar, .tamanho = 15, .descricao = "Nit representante PPP"},
    {.nome = "ppp_representanteCpf", .tipo = tcVarchar, .tamanho = 11, .descricao = "CPF representante PPP"},
};

constexpr FkDecl fksHierarquias0[] = {
    {.campos = "pcmso_idcoordenador", .tabela = "smt_profissionais", .referencias = "id"},
    {.campos = "ppp_idresponsavel", .tabela = "smt_profissionais", .referencias = "id"},
};

constexpr IndexDecl indicesHierarquias0[] = {
    {.campos = "pcmso_idcoordenador", .nome = "pcmso_idcoordenadorhiera"},
    {.campos = "ppp_idresponsavel", .nome = "ppp_idresponsavelhierarq"},
};

constexpr AdicaoDecl kAdicoes[] = {
    {.tabela = "hierarquias",
     .apos = "smt_profissionais",
     .colunas = colunasHierarquias0,
     .fks = fksHierarquias0,
     .indices = indicesHierarquias0},
};

}  // namespace

const std::span<const AdicaoDecl> kTabelasMedicinaCadastrosAdicoes{kAdicoes};

}  // namespace kelpo::core::schema
