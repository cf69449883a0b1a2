#include "core/schema/ColunasComuns.h"
#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasSelGruposCandidatos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome do grupo"},
    {.nome = "idGrupoPai", .tipo = tcInt, .descricao = "ID grupo pai"},
};

constexpr ColunaDecl colunasSelAreasInteresse[] = {
    {.nome = "codigo",
     .tipo = tcChar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .descricao = "Código da área de interesse"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 70,
     .nulo = tcNotNull,
     .descricao = "Nome da área de interesse"},
};

constexpr ColunaDecl colunasCandidatos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoaInterna", .tipo = tcInt, .descricao = "ID pessoa"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "cpf", .tipo = tcVarchar, .tamanho = 11, .descricao = "CPF"},
    {.nome = "sexo",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_sexo",
     .put = "putSexos",
     .descricao = "Sexo"},
    {.nome = "estadoCivil",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_estCivil",
     .put = "putEstadoCivil",
     .descricao = "Estado civil"},
    {.nome = "dataCadastro", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de cadastro"},
    {.nome = "formaInscricao", .tipo = tcChar, .tamanho = 1, .descricao = "Forma de inscrição"},
    {.nome = "end_logradouro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Logradouro"},
    {.nome = "end_numero", .tipo = tcVarchar, .tamanho = 6, .descricao = "Número do endereço"},
    {.nome = "end_complemento", .tipo = tcVarchar, .tamanho = 50, .descricao = "Complemento"},
    {.nome = "end_bairro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Bairro"},
    {.nome = "end_cidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cidade"},
    {.nome = "end_uf",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_candidatos_end_uf",
     .put = "putEstados",
     .descricao = "Unidade Federativa"},
    {.nome = "end_cep", .tipo = tcVarchar, .tamanho = 8, .descricao = "CEP"},
    {.nome = "end_tipoLogradouro", .tipo = tcVarchar, .tamanho = 3, .descricao = "Tipo de logradouro"},
    {.nome = "codMunicipio", .tipo = tcVarchar, .tamanho = 6, .descricao = "Cód município"},
    {.nome = "idAreaGeografica", .tipo = tcInt, .descricao = "Id da area geografica"},
    {.nome = "fone_ddd", .tipo = tcChar, .tamanho = 2, .descricao = "DDD"},
    {.nome = "fone_numero", .tipo = tcVarchar, .tamanho = 9, .descricao = "Fone contato"},
    {.nome = "celular_DDD", .tipo = tcChar, .tamanho = 2, .descricao = "DDD Telefone celular"},
    {.nome = "celular_Numero", .tipo = tcVarchar, .tamanho = 9, .descricao = "Celular"},
    {.nome = "emailPessoal", .tipo = tcVarchar, .tamanho = 60, .descricao = "E-mail pessoal"},
    {.nome = "dataNascimento", .tipo = tcDate, .descricao = "Data de nascimento"},
    {.nome = "localNascimento", .tipo = tcVarchar, .tamanho = 50, .descricao = "Local de nascimento"},
    {.nome = "ufOrigem",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_candidatos_ufOrigem",
     .put = "putEstados",
     .descricao = "Estado de origem"},
    {.nome = "idPaisNacionalidade", .tipo = tcInt, .descricao = "ID do país de nacionalidade"},
    {.nome = "idPaisEndereco", .tipo = tcInt, .descricao = "ID do país do endereço"},
    {.nome = "deficiente",
     .tipo = tcVarchar,
     .tamanho = 6,
     .check = "chk_candidatos_deficiente",
     .put = "putDeficienciaAlfa",
     .descricao = "Deficiência física do candidato"},
    {.nome = "deficiente_observacoes",
     .tipo = tcVarchar,
     .tamanho = 255,
     .descricao = "Observações da deficiência"},
    {.nome = "possuiCarro",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_possuiCar",
     .put = "putSimNaoAlfa",
     .descricao = "Possui carro"},
    {.nome = "possuiHabilitacao",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_possuiHab",
     .put = "putSimNaoAlfa",
     .descricao = "Possui habilitação"},
    {.nome = "idEscolaridade", .tipo = tcInt, .descricao = "Id da escolaridade"},
    {.nome = "disp_periodoIntegral",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_perInt",
     .put = "putSimNaoAlfa",
     .descricao = "Dispõe de turno integral"},
    {.nome = "disp_periodoNoturno",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_perNot",
     .put = "putSimNaoAlfa",
     .descricao = "Dispõe de turno noturno"},
    {.nome = "disp_meioPeriodo",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_meioPer",
     .put = "putSimNaoAlfa",
     .descricao = "Dispõe de meio turno"},
    {.nome = "disp_outroPeriodo",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_outroPer",
     .put = "putSimNaoAlfa",
     .descricao = "Dispõe de outro turno"},
    {.nome = "disp_outraCidade",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_outraCid",
     .put = "putSimNaoAlfa",
     .descricao = "Pode trabalhar em outra cidade"},
    {.nome = "disp_outroEstado",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_outroUF",
     .put = "putSimNaoAlfa",
     .descricao = "Pode trabalhar em outro estado"},
    {.nome = "disp_outroPais",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_candidatos_outroPais",
     .put = "putSimNaoAlfa",
     .descricao = "Pode trabalhar em outro país"},
    {.nome = "pretencaoSalarial",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Pretensão Salarial"},
    {.nome = "status", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Status"},
    // The salted hash of the portal password, never the password itself.
    {.nome = "portal_senha", .tipo = tcVarchar, .tamanho = 128, .descricao = "Senha portal candidato"},
    {.nome = "idGrupo", .tipo = tcInt, .descricao = "ID do grupo"},
    {.nome = "codAreaInteresse", .tipo = tcChar, .tamanho = 3, .descricao = "Cód. área de interesse"},
    {.nome = "descPerfil", .tipo = tcText, .descricao = "Descrição do perfil"},
    {.nome = "descApresentacao", .tipo = tcText, .descricao = "Descrição da apresentação"},
    {.nome = "sinalizado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_candidatos_sinalizado",
     .put = "putSimNao",
     .descricao = "Sinalizar currículo para consulta posterior"},
    {.nome = "codCargoCand", .tipo = tcChar, .tamanho = 4, .descricao = "Cód cargo candidato"},
    {.nome = "codFuncaoCand", .tipo = tcChar, .tamanho = 4, .descricao = "Cód função candidato"},
    {.nome = "codDepartamentoCand", .tipo = tcVarchar, .tamanho = 13, .descricao = "Cód depto candidato"},
    {.nome = "codHierarquiaCand", .tipo = tcVarchar, .tamanho = 15, .descricao = "Cód empresa candidato"},
    {.nome = "codUnidadeNegocioCand",
     .tipo = tcVarchar,
     .tamanho = 8,
     .descricao = "Código da unidade de negócio"},
    {.nome = "notificado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Notificado por e-mail"},
    {.nome = "dataAlteracao", .tipo = tcDate, .descricao = "Data da última alteração"},
};

constexpr FkDecl fksCandidatos[] = {
    {.campos = "codUnidadeNegocioCand", .tabela = "unidades_negocio", .referencias = "codigo"},
    {.campos = "codFuncaoCand", .tabela = "funcoes", .referencias = "codigo"},
    {.campos = "codDepartamentoCand", .tabela = "departamentos", .referencias = "codigo"},
    {.campos = "codCargoCand", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "codHierarquiaCand", .tabela = "hierarquias", .referencias = "codigo"},
    {.campos = "idAreaGeografica", .tabela = "tabela_areasGeograficas", .referencias = "id"},
    {.campos = "idEscolaridade", .tabela = "tabela_grauescolaridades", .referencias = "id"},
    {.campos = "idGrupo", .tabela = "sel_grupos_candidatos", .referencias = "id"},
    {.campos = "codAreaInteresse", .tabela = "sel_areas_interesse", .referencias = "codigo"},
    {.campos = "idPaisEndereco", .tabela = "tabela_paises", .referencias = "id"},
    {.campos = "idPaisNacionalidade", .tabela = "tabela_paises", .referencias = "id"},
    {.campos = "codMunicipio", .tabela = "tabela_municipios", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCandRegistroAlteracao[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID candidato Interno"},
    {.nome = "tipo", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Tipo alteração"},
    {.nome = "valorAnterior", .tipo = tcVarchar, .tamanho = 25, .descricao = "Valor anterior"},
    {.nome = "dataAlteracao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Dt alteração"},
};

constexpr FkDecl fksCandRegistroAlteracao[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "ID"},
};

constexpr IndexDecl indicesCandRegistroAlteracao[] = {
    {.campos = "idCandidato", .nome = "IdCandidatocand_registroAl"},
};

constexpr ColunaDecl colunasCandidatosAnotacoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "idCandidatoAnotacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do candidato"},
    {.nome = "idPessoaResponsavel", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do responsável"},
    {.nome = "dataAnotacao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da anotação"},
    {.nome = "dataCadastro", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data do cadastro"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 500,
     .nulo = tcNotNull,
     .descricao = "Descrição da anotação"},
    {.nome = "tipoAnotacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_cand_anotacoes_tpAnotacao",
     .put = "putTipoAnotacao",
     .descricao = "Tipo da anotação"},
};

constexpr FkDecl fksCandidatosAnotacoes[] = {
    {.campos = "idCandidatoAnotacao", .tabela = "candidatos", .referencias = "ID"},
    {.campos = "idPessoaResponsavel", .tabela = "pessoas", .referencias = "ID"},
};

constexpr IndexDecl indicesCandidatosAnotacoes[] = {
    {.campos = "idCandidatoAnotacao", .nome = "IdCandidatocandidatos_anot"},
    {.campos = "idPessoaResponsavel", .nome = "idPessoaResponsavelcandida"},
};

constexpr auto colunasCandidatosAnotacoesAnexos = colunas(
    {
        {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
        {.nome = "idcandidatos_anotacoes",
         .tipo = tcInt,
         .nulo = tcNotNull,
         .descricao = "ID das anotações do candidato"},
    },
    kColunasAnexo);

constexpr FkDecl fksCandidatosAnotacoesAnexos[] = {
    {.campos = "idcandidatos_anotacoes",
     .tabela = "candidatos_anotacoes",
     .referencias = "ID",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSelConfiguracoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nomeAtributosEspeciais",
     .tipo = tcVarchar,
     .tamanho = 30,
     .descricao = "Nome da aba dos atributos"},
    {.nome = "atualizaCandidatos",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_sel_config_atualCand",
     .put = "putSimNao",
     .descricao = "Atualizar candidatos na abertura"},
    {.nome = "admissaoObrigatorio",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_sel_config_admisObrig",
     .put = "putSimNao",
     .descricao = "Campos hierarquia e departamento obrigatórios"},
};

constexpr ColunaDecl colunasCandHabilidades[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Candidato"},
    {.nome = "idHabilidade", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Habilidade"},
    {.nome = "idHabilidadePessoa", .tipo = tcInt, .descricao = "ID habilidade pessoa"},
};

constexpr FkDecl fksCandHabilidades[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "id"},
    {.campos = "idHabilidade", .tabela = "tabela_Habilidades", .referencias = "id"},
};

constexpr IndexDecl indicesCandHabilidades[] = {
    {.campos = "idCandidato", .nome = "idCandidatocand_habilidade"},
};

constexpr ColunaDecl colunasCandIdiomas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do candidato"},
    {.nome = "idIdioma", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do idioma"},
    {.nome = "nivel",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_cand_idiomas_nivel",
     .put = "putNivelIdioma",
     .descricao = "Nível"},
    {.nome = "idIdiomaPessoa", .tipo = tcInt, .descricao = "ID idioma pessoa"},
};

constexpr FkDecl fksCandIdiomas[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "ID"},
    {.campos = "idIdioma", .tabela = "tabela_Idiomas", .referencias = "ID"},
};

constexpr IndexDecl indicesCandIdiomas[] = {
    {.campos = "idCandidato", .nome = "idCandidatocand_idiomas"},
};

constexpr ColunaDecl colunasCandCursos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do candidado"},
    {.nome = "inst_nome", .tipo = tcVarchar, .tamanho = 100, .descricao = "Nome da instituição"},
    {.nome = "inst_cidade", .tipo = tcVarchar, .tamanho = 40, .descricao = "Cidade da instituição"},
    {.nome = "inst_uf",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_cand_cursos_inst_uf",
     .put = "putEstados",
     .descricao = "UF da instituição"},
    {.nome = "dataInicio", .tipo = tcDate, .descricao = "Data de início"},
    {.nome = "dataTermino", .tipo = tcDate, .descricao = "Data de término"},
    {.nome = "entradaMes", .tipo = tcInt, .descricao = "Mês de início do curso"},
    {.nome = "entradaAno", .tipo = tcInt, .descricao = "Ano de início do curso"},
    {.nome = "saidaMes", .tipo = tcInt, .descricao = "Mês de término do curso"},
    {.nome = "saidaAno", .tipo = tcInt, .descricao = "Ano de término do curso"},
    {.nome = "nivel",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_cand_cursos_nivel",
     .put = "putNivelCurso",
     .descricao = "Nível"},
    {.nome = "idCursoFormacao", .tipo = tcInt, .descricao = "Id do Curso"},
    {.nome = "inst_pais",
     .tipo = tcVarchar,
     .tamanho = 100,
     .check = "chk_cand_cursos_instPais",
     .put = "putPaises",
     .descricao = "País da instituição"},
    {.nome = "idCursoPessoa", .tipo = tcInt, .descricao = "ID curso pessoa"},
    {.nome = "nomeCursoFormacao", .tipo = tcVarchar, .tamanho = 100, .descricao = "Nome do Curso Formacao"},
};

constexpr FkDecl fksCandCursos[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "ID"},
    {.campos = "idCursoFormacao", .tabela = "tabela_cursosFormacao", .referencias = "ID"},
};

constexpr IndexDecl indicesCandCursos[] = {
    {.campos = "idCandidato", .nome = "idCandidatocand_cursos"},
};

constexpr ColunaDecl colunasCandCargospretendidos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do candidato"},
    {.nome = "descCargo", .tipo = tcVarchar, .tamanho = 100, .descricao = "Nome do cargo"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .descricao = "Código do cargo"},
};

constexpr FkDecl fksCandCargospretendidos[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "ID"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
};

constexpr IndexDecl indicesCandCargospretendidos[] = {
    {.campos = "idCandidato", .nome = "idCandidatocand_cargosPret"},
};

constexpr ColunaDecl colunasCandCurriculo[] = {
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do candidato"},
    {.nome = "nomeArquivo",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Nome do arquivo"},
    {.nome = "curriculo", .tipo = tcBlob, .descricao = "Currículo"},
};

constexpr FkDecl fksCandCurriculo[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "ID"},
};

constexpr IndexDecl indicesCandCurriculo[] = {
    {.campos = "idCandidato", .nome = "idCandidatocand_curriculo"},
};

constexpr ColunaDecl colunasCandExperiencias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do candidado"},
    {.nome = "nomeEmpresa",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Nome da empresa"},
    {.nome = "entradaMes", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Mês de entrada"},
    {.nome = "entradaAno", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ano de entrada"},
    {.nome = "saidaMes", .tipo = tcInt, .descricao = "Mês de saída"},
    {.nome = "saidaAno", .tipo = tcInt, .descricao = "Ano de saída"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .descricao = "Código do cargo"},
    {.nome = "nomeCargo", .tipo = tcVarchar, .tamanho = 30, .descricao = "Nome do cargo"},
    {.nome = "atividadesExercidas", .tipo = tcText, .descricao = "Atividades Exerc. pelo candidato"},
    {.nome = "paisempresa", .tipo = tcVarchar, .tamanho = 100, .descricao = "País da empresa"},
    {.nome = "idExperienciaPessoa", .tipo = tcInt, .descricao = "ID experiência pessoa"},
};

constexpr FkDecl fksCandExperiencias[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "ID"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
};

constexpr IndexDecl indicesCandExperiencias[] = {
    {.campos = "idCandidato", .nome = "idCandidatocand_experienci"},
};

constexpr ColunaDecl colunasCandFotos[] = {
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do candidato"},
    {.nome = "foto", .tipo = tcBlob, .descricao = "Foto do candidato"},
};

constexpr FkDecl fksCandFotos[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "ID"},
};

constexpr IndexDecl indicesCandFotos[] = {
    {.campos = "idCandidato", .nome = "idCandidatocand_fotos"},
};

constexpr ColunaDecl colunasCandCompetencias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do Candidato"},
    {.nome = "idCompetencia", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da competencia"},
    {.nome = "idCompetenciaPessoa", .tipo = tcInt, .descricao = "ID competencia pessoa"},
};

constexpr FkDecl fksCandCompetencias[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "ID"},
    {.campos = "idCompetencia", .tabela = "tabela_competencias", .referencias = "ID"},
};

constexpr IndexDecl indicesCandCompetencias[] = {
    {.campos = "idCandidato", .nome = "idCandidatocand_competenci"},
};

constexpr ColunaDecl colunasSelTabelaMotivos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "sel_grupos_candidatos",
     .descricao = "Grupos de candidatos",
     .log = "sel_grupos_candidato",
     .colunas = colunasSelGruposCandidatos},
    {.nome = "sel_areas_interesse",
     .descricao = "Áreas de interesse de candidatos",
     .log = "sel_areas_interesse",
     .colunas = colunasSelAreasInteresse,
     .primaryKey = "codigo"},
    {.nome = "candidatos",
     .descricao = "Tabela dos candidatos",
     .log = "candidatos",
     .colunas = colunasCandidatos,
     .fks = fksCandidatos},
    {.nome = "cand_registroAlteracao",
     .descricao = "Candidatos - Alterações",
     .log = "cand_registroalterac",
     .colunas = colunasCandRegistroAlteracao,
     .fks = fksCandRegistroAlteracao,
     .indices = indicesCandRegistroAlteracao},
    {.nome = "candidatos_anotacoes",
     .descricao = "Anotações dos Candidatos",
     .log = "candidatos_anotacoes",
     .colunas = colunasCandidatosAnotacoes,
     .fks = fksCandidatosAnotacoes,
     .indices = indicesCandidatosAnotacoes},
    {.nome = "candidatos_anotacoes_anexos",
     .descricao = "Tabela de arquivos anexos anotações do candidato",
     .colunas = colunasCandidatosAnotacoesAnexos,
     .fks = fksCandidatosAnotacoesAnexos},
    {.nome = "sel_configuracoes",
     .descricao = "Tabela de configurações do módulo seleção",
     .log = "sel_configuracoes",
     .colunas = colunasSelConfiguracoes},
    {.nome = "cand_habilidades",
     .descricao = "Tabela de habilidades dos candidatos",
     .log = "cand_habilidades",
     .colunas = colunasCandHabilidades,
     .fks = fksCandHabilidades,
     .indices = indicesCandHabilidades},
    {.nome = "cand_idiomas",
     .descricao = "Tabela de idioma dos candidatos",
     .log = "cand_idiomas",
     .colunas = colunasCandIdiomas,
     .fks = fksCandIdiomas,
     .indices = indicesCandIdiomas},
    {.nome = "cand_cursos",
     .descricao = "Tabela de cursos dos candidatos",
     .log = "cand_cursos",
     .colunas = colunasCandCursos,
     .fks = fksCandCursos,
     .indices = indicesCandCursos},
    {.nome = "cand_cargospretendidos",
     .descricao = "Tabela de cargos pretendidos dos candidatos",
     .log = "cand_cargospretendid",
     .colunas = colunasCandCargospretendidos,
     .fks = fksCandCargospretendidos,
     .indices = indicesCandCargospretendidos},
    {.nome = "cand_curriculo",
     .descricao = "Tabela de currículo dos candidatos",
     .log = "cand_curriculo",
     .colunas = colunasCandCurriculo,
     .fks = fksCandCurriculo,
     .indices = indicesCandCurriculo},
    {.nome = "cand_experiencias",
     .descricao = "Tabela de experiências profissionais do candidato",
     .log = "cand_experiencias",
     .colunas = colunasCandExperiencias,
     .fks = fksCandExperiencias,
     .indices = indicesCandExperiencias},
    {.nome = "cand_fotos",
     .descricao = "Tabela de fotos dos candidatos",
     .colunas = colunasCandFotos,
     .fks = fksCandFotos,
     .indices = indicesCandFotos},
    {.nome = "cand_competencias",
     .descricao = "Tabela de competencias dos candidatos",
     .log = "cand_competencias",
     .colunas = colunasCandCompetencias,
     .fks = fksCandCompetencias,
     .indices = indicesCandCompetencias},
    {.nome = "sel_tabela_motivos",
     .descricao = "Tabela de Motivos",
     .log = "sel_tabela_motivos",
     .colunas = colunasSelTabelaMotivos},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasSelecaoCandidatos{kTabelas};

namespace {

constexpr FkDecl fksPessoas0[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "id"},
};

constexpr IndexDecl indicesPessoas0[] = {
    {.campos = "idCandidato", .nome = "IdCandidatopessoas"},
};

constexpr AdicaoDecl kAdicoes[] = {
    {.tabela = "pessoas", .apos = "cand_registroAlteracao", .fks = fksPessoas0, .indices = indicesPessoas0},
};

}  // namespace

const std::span<const AdicaoDecl> kTabelasSelecaoCandidatosAdicoes{kAdicoes};

}  // namespace kelpo::core::schema
