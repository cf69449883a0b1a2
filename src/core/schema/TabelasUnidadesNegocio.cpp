#include "core/schema/ColunasComuns.h"
#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasUnidadesNegocio[] = {
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 8, .nulo = tcNotNull, .descricao = "Código"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome do negócio"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_unidades_negocio_status",
     .put = "putStatus",
     .descricao = "Status"},
};

constexpr ColunaDecl colunasOrgaoOrigem[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "tipoInscricao", .tipo = tcChar, .tamanho = 1, .descricao = "Tipo inscrição empresa"},
    {.nome = "numInscricao", .tipo = tcVarchar, .tamanho = 14, .descricao = "Numero Inscrição empresa"},
    {.nome = "codUnidadeGestora", .tipo = tcChar, .tamanho = 6, .descricao = "Código da unidade gestora TCE"},
};

constexpr ColunaDecl colunasTabelaPaises[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Identificação única do registro"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Descrição do país"},
    {.nome = "cod_eSocial", .tipo = tcVarchar, .tamanho = 3, .descricao = "Código ESocial do país"},
    {.nome = "cod_nis", .tipo = tcVarchar, .tamanho = 3, .descricao = "Código NIS do país"},
    {.nome = "cod_rais", .tipo = tcVarchar, .tamanho = 2, .descricao = "Código RAIS do país"},
    {.nome = "siglaPetros", .tipo = tcVarchar, .tamanho = 3, .descricao = "Sigla relatório PETROS"},
};

constexpr auto colunasCarreirasPublicas = colunas(
    {
        {.nome = "codigo",
         .tipo = tcVarchar,
         .tamanho = 4,
         .nulo = tcNotNull,
         .descricao = "Código da Carreira"},
        {.nome = "codLegado",
         .tipo = tcVarchar,
         .tamanho = 30,
         .descricao = "Código legado eSocial da carreira"},
        {.nome = "nome",
         .tipo = tcVarchar,
         .tamanho = 30,
         .nulo = tcNotNull,
         .descricao = "Descrição do carreira"},
        {.nome = "numeroLei", .tipo = tcVarchar, .tamanho = 12, .descricao = "Número da Lei"},
        {.nome = "dataLei", .tipo = tcDate, .descricao = "Data da Lei"},
        {.nome = "tipoSituacaoGerada",
         .tipo = tcChar,
         .tamanho = 1,
         .check = "chk_carreira_publica_sitGerada",
         .put = "PutSituacaoGeradaLeiCargo",
         .descricao = "Situação gerada pela Lei"},
    },
    kColunasStatusESocial);

constexpr ColunaDecl colunasFormaIngressao[] = {
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da FormaIngressao"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Descrição do FormaIngressao"},
};

constexpr ColunaDecl colunasGed[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "descricao", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Descrição"},
    {.nome = "dataInclusao",
     .tipo = tcTimeStamp,
     .nulo = tcNotNull,
     .valorDefault = "NOW",
     .descricao = "Data de inclusão"},
    {.nome = "disponibilidade",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Disponibilidade"},
    {.nome = "apenasLeitura",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "1",
     .descricao = "Apenas leitura"},
    {.nome = "idUsuario", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID usuário"},
    {.nome = "idGrupoUsuario", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do grupo de usuários"},
};

constexpr FkDecl fksGed[] = {
    {.campos = "idUsuario", .tabela = "usuarios", .referencias = "id"},
    {.campos = "idGrupoUsuario", .tabela = "grupos_usuario", .referencias = "id"},
};

constexpr ColunaDecl colunasGedAnexos[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idGED", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do documento"},
    {.nome = "dataInclusao",
     .tipo = tcTimeStamp,
     .nulo = tcNotNull,
     .valorDefault = "NOW",
     .descricao = "Data de inclusão"},
    {.nome = "nomeAnexo",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Nome do arquivo"},
    {.nome = "arquivoAnexo", .tipo = tcBlob, .nulo = tcNotNull, .descricao = "Arquivo"},
};

constexpr FkDecl fksGedAnexos[] = {
    {.campos = "idGED", .tabela = "ged", .referencias = "id"},
};

constexpr ColunaDecl colunasGedUsuarios[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idGED", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do GED"},
    {.nome = "idUsuario", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do usuário"},
};

constexpr FkDecl fksGedUsuarios[] = {
    {.campos = "idUsuario", .tabela = "usuarios", .referencias = "id"},
};

constexpr ColunaDecl colunasHierarquiasRpps[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codHierarquia",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Código da hierarquia"},
    {.nome = "tpPublicoAlvo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_hierarquias_rpps_tpPubAlv",
     .put = "PutPublicoAlvoRPPS",
     .descricao = "Público alvo"},
    {.nome = "descSeguradoDif",
     .tipo = tcChar,
     .tamanho = 50,
     .descricao = "Informações referentes a lei para enquadramento dos segurados diferenciados"},
    {.nome = "percSegurado",
     .tipo = tcDecimal,
     .tamanho = 5,
     .precisao = 2,
     .descricao = "Percentual de alíquota de contribuição do segurado ou beneficiário para o RPPS"},
    {.nome = "percEnte",
     .tipo = tcDecimal,
     .tamanho = 5,
     .precisao = 2,
     .descricao = "Percentual de alíquota de contribuição normal do Ente Federativo para o RPPS"},
    {.nome = "percSuplementar",
     .tipo = tcDecimal,
     .tamanho = 5,
     .precisao = 2,
     .descricao = "Percentual de alíquota de contribuição suplementar do Ente Federativo para o RPPS"},
    {.nome = "valExecutivo",
     .tipo = tcDecimal,
     .tamanho = 14,
     .precisao = 2,
     .descricao = "Valor do subteto do Ente Federativo (Executivo)"},
    {.nome = "valLegislativo",
     .tipo = tcDecimal,
     .tamanho = 14,
     .precisao = 2,
     .descricao = "Valor do subteto do Ente Federativo (Legislativo)"},
    {.nome = "valJudiciario",
     .tipo = tcDecimal,
     .tamanho = 14,
     .precisao = 2,
     .descricao = "Valor do subteto do Ente Federativo (Judiciário)"},
    {.nome = "maiorIdadeExec",
     .tipo = tcInt,
     .tamanho = 2,
     .descricao = "Idade correspondente a maioridade dos dependentes para o Ente Federativo (Executivo)"},
    {.nome = "maiorIdadeLegis",
     .tipo = tcInt,
     .tamanho = 2,
     .descricao = "Idade correspondente a maioridade dos dependentes para o Ente Federativo (Legislativo)"},
    {.nome = "maiorIdadeJudic",
     .tipo = tcInt,
     .tamanho = 2,
     .descricao = "Idade correspondente a maioridade dos dependentes para o Ente Federativo (Judiciário)"},
};

constexpr FkDecl fksHierarquiasRpps[] = {
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "unidades_negocio",
     .descricao = "Unidades de negócios da empresa",
     .log = "unidades_negocio",
     .modulo = "@geral",
     .colunas = colunasUnidadesNegocio,
     .primaryKey = "codigo"},
    {.nome = "orgao_origem",
     .descricao = "Órgão de origem",
     .log = "orgao_origem",
     .modulo = "@geral",
     .colunas = colunasOrgaoOrigem,
     .primaryKey = "codigo"},
    {.nome = "tabela_paises",
     .descricao = "Tabela de países",
     .modulo = "@geral",
     .colunas = colunasTabelaPaises},
    {.nome = "carreiras_publicas",
     .descricao = "Tabela de Carreiras Públicas",
     .log = "carreiras_publicas",
     .modulo = "@geral",
     .colunas = colunasCarreirasPublicas,
     .primaryKey = "codigo"},
    {.nome = "forma_ingressao",
     .descricao = "Tabela forma de ingressao",
     .log = "forma_ingressao",
     .modulo = "@geral",
     .colunas = colunasFormaIngressao,
     .primaryKey = "codigo"},
    {.nome = "ged",
     .descricao = "GED - Gestão Eletrônica de Documentos",
     .log = "ged",
     .modulo = "@geral",
     .colunas = colunasGed,
     .fks = fksGed},
    {.nome = "ged_anexos",
     .descricao = "GED - Gestão Eletrônica de Documentos (Anexos)",
     .log = "ged_anexos",
     .modulo = "@geral",
     .colunas = colunasGedAnexos,
     .fks = fksGedAnexos},
    {.nome = "ged_usuarios",
     .descricao = "Tabela usuários com acesso ao GED",
     .log = "ged_usuarios",
     .modulo = "@geral",
     .colunas = colunasGedUsuarios,
     .fks = fksGedUsuarios},
    {.nome = "hierarquias_rpps",
     .descricao = "Hierarquias RPPS",
     .log = "hierarquias_rpps",
     .modulo = "@geral",
     .colunas = colunasHierarquiasRpps,
     .fks = fksHierarquiasRpps},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasUnidadesNegocio{kTabelas};

}  // namespace kelpo::core::schema
