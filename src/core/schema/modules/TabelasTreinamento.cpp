#include "core/schema/ColunasComuns.h"
#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasTreTabelaRecursos[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 3, .nulo = tcNotNull, .descricao = "Código do recurso"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome do recurso"},
    {.nome = "valorHora", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Valor da alocação"},
};

constexpr ColunaDecl colunasTreTabelaEntidades[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 3, .nulo = tcNotNull, .descricao = "Código"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "end_logradouro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Endereço"},
    {.nome = "end_numero", .tipo = tcVarchar, .tamanho = 10, .descricao = "Número"},
    {.nome = "end_complemento", .tipo = tcVarchar, .tamanho = 50, .descricao = "Complemento"},
    {.nome = "end_cidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cidade"},
    {.nome = "end_bairro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Bairro"},
    {.nome = "end_uf",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_tre_tbl_entid_end_uf",
     .put = "putEstados",
     .descricao = "Estado"},
    {.nome = "end_cep", .tipo = tcVarchar, .tamanho = 8, .descricao = "CEP"},
    {.nome = "fone1_ddd", .tipo = tcVarchar, .tamanho = 25, .descricao = "DDD do telefone 1"},
    {.nome = "fone1_numero", .tipo = tcVarchar, .tamanho = 25, .descricao = "Número do telefone 1"},
    {.nome = "fone2_ddd", .tipo = tcVarchar, .tamanho = 25, .descricao = "DDD do telefone 2"},
    {.nome = "fone2_numero", .tipo = tcVarchar, .tamanho = 25, .descricao = "Número do telefone 2"},
    {.nome = "nomeContato", .tipo = tcVarchar, .tamanho = 25, .descricao = "Nome para contato"},
    {.nome = "tipoInscricao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_tre_tbl_entid_tipoInsc",
     .put = "putTipoInscricaoEntidade",
     .descricao = "Tipo de inscrição"},
    {.nome = "numInscricao",
     .tipo = tcVarchar,
     .tamanho = 20,
     .nulo = tcNotNull,
     .descricao = "Número de inscrição"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "A",
     .check = "chk_tre_tbl_entid_status",
     .put = "putStatus",
     .descricao = "Status"},
};

constexpr ColunaDecl colunasTreTabelaInstrutores[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome do instrutor"},
    {.nome = "cpf", .tipo = tcVarchar, .tamanho = 11, .descricao = "C.P.F."},
    {.nome = "idPessoa", .tipo = tcInt, .descricao = "ID da pessoa"},
    {.nome = "valorHora", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Valor por hora"},
    {.nome = "codEntidade", .tipo = tcChar, .tamanho = 3, .descricao = "Código da entidade"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_tre_tabela_instr_status",
     .put = "putStatus",
     .descricao = "Status"},
    {.nome = "motivoInativo", .tipo = tcText, .descricao = "Motivo se inativo"},
    {.nome = "tipoProfissional", .tipo = tcChar, .tamanho = 1, .descricao = "Tipo de profissional"},
    {.nome = "formacaoProfissional", .tipo = tcVarchar, .tamanho = 255, .descricao = "Formação profissional"},
    {.nome = "codCbo", .tipo = tcVarchar, .tamanho = 6, .descricao = "CBO do profissional"},
    {.nome = "nacionalidade", .tipo = tcChar, .tamanho = 1, .descricao = "Nacionalidade do profissional"},
};

constexpr FkDecl fksTreTabelaInstrutores[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "codEntidade", .tabela = "tre_tabela_entidades", .referencias = "codigo"},
};

constexpr IndexDecl indicesTreTabelaInstrutores[] = {
    {.campos = "idPessoa", .nome = "idPessoatre_tabela_instrut"},
    {.campos = "cpf", .unico = true},
};

constexpr ColunaDecl colunasTreTabelaTreinamentos[] = {
    {.nome = "id",
     .tipo = tcAutoInt,
     .nulo = tcNotNull,
     .descricao = "ID do treinamento/capacitação/exercício/outras"},
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Codigo do treinamento/capacitação/exercício/outras"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 200,
     .nulo = tcNotNull,
     .descricao = "Descrição do treinamento/capacitação/exercício/outras"},
};

constexpr IndexDecl indicesTreTabelaTreinamentos[] = {
    {.campos = "codigo", .nome = "tre_codigo_unique", .unico = true, .constraint = true},
};

constexpr ColunaDecl colunasTreTabelaCursos[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód curso"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 80, .nulo = tcNotNull, .descricao = "Nome do curso"},
    {.nome = "tipoNatureza",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_tre_tbl_cursos_tipoNat",
     .put = "putTRE.putOrigem",
     .descricao = "Natureza do curso"},
    {.nome = "custoIndivPessoa",
     .tipo = tcDecimal,
     .tamanho = 9,
     .precisao = 2,
     .descricao = "Custo individual da pessoa"},
    {.nome = "cargaHoraria",
     .tipo = tcDecimal,
     .tamanho = 5,
     .precisao = 2,
     .nulo = tcNotNull,
     .descricao = "Carga horaria do curso"},
    {.nome = "custoTotal",
     .tipo = tcDecimal,
     .tamanho = 9,
     .precisao = 2,
     .descricao = "Custo total do cursos"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_tre_tbl_cursos_status",
     .put = "putStatus",
     .descricao = "Status do curso"},
    {.nome = "nr", .tipo = tcVarchar, .tamanho = 30, .descricao = "Número da NR da Capacitação"},
    {.nome = "idCapacitacao", .tipo = tcInt, .descricao = "ID de compatibilização da tabela SMT Capacitação"},
    {.nome = "codTreinamento",
     .tipo = tcVarchar,
     .tamanho = 4,
     .descricao = "Código do treinamento realizado"},
    {.nome = "obsTreinamento",
     .tipo = tcVarchar,
     .tamanho = 999,
     .descricao = "Observações do treinamento realizado"},
};

constexpr ColunaDecl colunasTreTabelaCursosConteudo[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 80,
     .nulo = tcNotNull,
     .descricao = "Nome do conteúdo da capacitação"},
    {.nome = "codCapacitacao",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código do curso de capacitação"},
};

constexpr FkDecl fksTreTabelaCursosConteudo[] = {
    {.campos = "codCapacitacao",
     .tabela = "tre_tabela_cursos",
     .referencias = "codigo",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasTreTabelaCursosPpra[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCapacitacao",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código do curso de capacitação"},
    {.nome = "idAreaTrabalho", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da área de trabalho"},
    {.nome = "idPPRA", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do PGR"},
};

constexpr FkDecl fksTreTabelaCursosPpra[] = {
    {.campos = "codCapacitacao",
     .tabela = "tre_tabela_cursos",
     .referencias = "codigo",
     .onDelete = tfCascade},
    {.campos = "idAreaTrabalho", .tabela = "smt_areas_trabalho", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idPPRA", .tabela = "ppra", .referencias = "id", .onDelete = tfCascade},
};

constexpr auto colunasTreTabelaCursosAnexos = colunas(
    {
        {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
        {.nome = "idtre_tabela_cursos",
         .tipo = tcChar,
         .tamanho = 4,
         .nulo = tcNotNull,
         .descricao = "ID tre_tabela_cursos"},
    },
    kColunasAnexo);

constexpr FkDecl fksTreTabelaCursosAnexos[] = {
    {.campos = "idtre_tabela_cursos",
     .tabela = "tre_tabela_cursos",
     .referencias = "codigo",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasTreCursoAulas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "codCurso", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód do curso"},
    {.nome = "descricaoAula",
     .tipo = tcVarchar,
     .tamanho = 70,
     .nulo = tcNotNull,
     .descricao = "Descrição da aula"},
    {.nome = "idInstrutor", .tipo = tcInt, .descricao = "Id do instrutor"},
    {.nome = "codRecurso", .tipo = tcChar, .tamanho = 3, .descricao = "Cód do recurso"},
};

constexpr FkDecl fksTreCursoAulas[] = {
    {.campos = "codCurso", .tabela = "tre_tabela_cursos", .referencias = "codigo"},
    {.campos = "idInstrutor", .tabela = "tre_tabela_instrutores", .referencias = "ID"},
    {.campos = "codRecurso", .tabela = "tre_tabela_recursos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasTreCursoCompetencias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "codCurso", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód do curso"},
    {.nome = "idCompetencia", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da competencia"},
};

constexpr FkDecl fksTreCursoCompetencias[] = {
    {.campos = "codCurso", .tabela = "tre_tabela_cursos", .referencias = "codigo"},
    {.campos = "idCompetencia", .tabela = "tabela_competencias", .referencias = "ID"},
};

constexpr ColunaDecl colunasTreCursoHabilidades[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "codCurso", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód do curso"},
    {.nome = "idHabilidade", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da habilidade"},
};

constexpr FkDecl fksTreCursoHabilidades[] = {
    {.campos = "codCurso", .tabela = "tre_tabela_cursos", .referencias = "codigo"},
    {.campos = "idHabilidade", .tabela = "tabela_Habilidades", .referencias = "ID"},
};

constexpr ColunaDecl colunasTreCursoIdiomas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCurso", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód do curso"},
    {.nome = "idIdioma", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do idioma"},
};

constexpr FkDecl fksTreCursoIdiomas[] = {
    {.campos = "codCurso", .tabela = "tre_tabela_cursos", .referencias = "codigo"},
    {.campos = "idIdioma", .tabela = "tabela_Idiomas", .referencias = "ID"},
};

constexpr ColunaDecl colunasTreCursoFuncoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "codCurso", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód do curso"},
    {.nome = "codFuncao", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód da função"},
};

constexpr FkDecl fksTreCursoFuncoes[] = {
    {.campos = "codCurso", .tabela = "tre_tabela_cursos", .referencias = "codigo"},
    {.campos = "codFuncao", .tabela = "funcoes", .referencias = "codigo"},
};

constexpr ColunaDecl colunasTreCursosCargos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "codCurso", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód do curso"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód do cargo"},
};

constexpr FkDecl fksTreCursosCargos[] = {
    {.campos = "codCurso", .tabela = "tre_tabela_cursos", .referencias = "codigo"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasTreinamentos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome do treinamento"},
    {.nome = "codCurso", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do curso"},
    {.nome = "codEntidade",
     .tipo = tcChar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .descricao = "Código da entidade"},
    {.nome = "numeroVagas", .tipo = tcInt, .descricao = "Número de vagas"},
    {.nome = "dataInicio", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de início"},
    {.nome = "dataFim", .tipo = tcDate, .descricao = "Data de término"},
    {.nome = "horaInicio", .tipo = tcTime, .nulo = tcNotNull, .descricao = "Hora de início"},
    {.nome = "horaFim", .tipo = tcTime, .descricao = "Hora de término"},
    {.nome = "tipoNatureza", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Natureza"},
    {.nome = "localTreinamento", .tipo = tcVarchar, .tamanho = 100, .descricao = "Local do treinamento"},
    {.nome = "obs", .tipo = tcText, .descricao = "Observações"},
    {.nome = "percFrequenciaMinima",
     .tipo = tcDecimal,
     .tamanho = 9,
     .precisao = 2,
     .descricao = "Frequência mínima"},
    {.nome = "cargaHorariaTotal",
     .tipo = tcDecimal,
     .tamanho = 9,
     .precisao = 2,
     .nulo = tcNotNull,
     .descricao = "Carga Horária Total"},
    {.nome = "custoIndivPessoa",
     .tipo = tcDecimal,
     .tamanho = 9,
     .precisao = 2,
     .descricao = "Custo por pessoa"},
    {.nome = "motivoStatusFechado", .tipo = tcVarchar, .tamanho = 100, .descricao = "Motivo do fechamento"},
    {.nome = "status", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Situação"},
    {.nome = "codTabelaConceito", .tipo = tcChar, .tamanho = 2, .descricao = "Cód tabela conceito"},
    {.nome = "modoTreinamento",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Modalidade do treinamento/capacitação/exerc. simulado/outras anotações"},
    {.nome = "tipoTreinamento",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Tipo de treinamento/capacitação/exerc. simulado/outras anotações"},
};

constexpr FkDecl fksTreinamentos[] = {
    {.campos = "codCurso", .tabela = "tre_tabela_cursos", .referencias = "codigo"},
    {.campos = "codEntidade", .tabela = "tre_tabela_entidades", .referencias = "codigo"},
    {.campos = "codTabelaConceito", .tabela = "tabela_conceitos", .referencias = "codigo"},
};

constexpr auto colunasTreinamentosAnexos = colunas(
    {
        {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
        {.nome = "idtreinamentos",
         .tipo = tcInt,
         .nulo = tcNotNull,
         .descricao = "ID da Tabela de Treinamento"},
    },
    kColunasAnexo);

constexpr FkDecl fksTreinamentosAnexos[] = {
    {.campos = "idtreinamentos", .tabela = "treinamentos", .referencias = "ID", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasTreParametrosGerais[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codEmailParticipantes",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail dos participantes da turma"},
    {.nome = "codEmailListaEspera",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail da lista de espera da turma"},
};

constexpr ColunaDecl colunasTreinamentoAulas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idTreinamento", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do treinamento"},
    {.nome = "dataAula", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da aula"},
    {.nome = "horaInicio", .tipo = tcTime, .nulo = tcNotNull, .descricao = "Hora do início"},
    {.nome = "horaFim", .tipo = tcTime, .nulo = tcNotNull, .descricao = "Hora de término"},
    {.nome = "descricaoAula", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Descrição"},
    {.nome = "idInstrutor", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do instrutor"},
};

constexpr FkDecl fksTreinamentoAulas[] = {
    {.campos = "idTreinamento", .tabela = "treinamentos", .referencias = "id"},
    {.campos = "idInstrutor", .tabela = "tre_tabela_instrutores", .referencias = "id"},
};

constexpr ColunaDecl colunasTreinamentoDespesasExtras[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "descricao", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Descrição"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .nulo = tcNotNull,
     .descricao = "Valor"},
    {.nome = "obs", .tipo = tcText, .descricao = "Observações"},
    {.nome = "idTreinamento", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do treinamento"},
};

constexpr FkDecl fksTreinamentoDespesasExtras[] = {
    {.campos = "idTreinamento", .tabela = "treinamentos", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasTreinamentoListaEspera[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idTreinamento", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do treinamento"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da pessoa"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordem"},
};

constexpr FkDecl fksTreinamentoListaEspera[] = {
    {.campos = "idTreinamento", .tabela = "treinamentos", .referencias = "id"},
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
};

constexpr IndexDecl indicesTreinamentoListaEspera[] = {
    {.campos = "idPessoa", .nome = "idPessoatreinamento_listae"},
};

constexpr ColunaDecl colunasTreLnt[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód LNT"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome LNT"},
    {.nome = "dataInicio", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data inicial"},
    {.nome = "dataFim", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data final"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_tre_lnt_status",
     .put = "putStatusTreinamento",
     .descricao = "Situação LNT"},
};

constexpr ColunaDecl colunasTreinamentoParticipantes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idTreinamento", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do treinamento"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da pessoa"},
    {.nome = "aprovado",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_treina_partic_aprovado",
     .put = "putSimNao",
     .descricao = "Aprovado"},
    {.nome = "nota", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Nota"},
    {.nome = "frequencia", .tipo = tcInt, .descricao = "Frequência"},
    {.nome = "obs", .tipo = tcText, .descricao = "Observações"},
    {.nome = "codLNT", .tipo = tcChar, .tamanho = 4, .descricao = "LNT inscrição"},
};

constexpr FkDecl fksTreinamentoParticipantes[] = {
    {.campos = "idTreinamento", .tabela = "treinamentos", .referencias = "id"},
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "codLNT", .tabela = "tre_lnt", .referencias = "codigo"},
};

constexpr IndexDecl indicesTreinamentoParticipantes[] = {
    {.campos = "idPessoa", .nome = "idPessoatreinamento_partic"},
};

constexpr ColunaDecl colunasTreinamentoAulasRecursos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idTreinamentoAula", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do treinamento"},
    {.nome = "codRecurso", .tipo = tcChar, .tamanho = 3, .nulo = tcNotNull, .descricao = "Código do recurso"},
    {.nome = "obs", .tipo = tcText, .descricao = "Observações"},
};

constexpr FkDecl fksTreinamentoAulasRecursos[] = {
    {.campos = "idTreinamentoAula",
     .tabela = "treinamento_aulas",
     .referencias = "id",
     .onDelete = tfCascade},
    {.campos = "codRecurso", .tabela = "tre_tabela_recursos", .referencias = "codigo", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasTreinamentoAulaFrequencias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idTreinamentoAula", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do treinamento"},
    {.nome = "idParticipante", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID de participante"},
    {.nome = "presente", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Presente"},
};

constexpr FkDecl fksTreinamentoAulaFrequencias[] = {
    {.campos = "idTreinamentoAula",
     .tabela = "treinamento_aulas",
     .referencias = "id",
     .onDelete = tfCascade},
    {.campos = "idParticipante",
     .tabela = "treinamento_participantes",
     .referencias = "id",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasTrePessoasHistoricoCursos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID pessoa"},
    {.nome = "idTreinamento", .tipo = tcInt, .descricao = "ID treinamento"},
    {.nome = "codCurso", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód curso"},
    {.nome = "cargaHoraria", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Carga horária"},
    {.nome = "dataReferencia", .tipo = tcDate, .descricao = "Data de referência"},
};

constexpr FkDecl fksTrePessoasHistoricoCursos[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "idTreinamento", .tabela = "treinamentos", .referencias = "ID"},
    {.campos = "codCurso", .tabela = "tre_tabela_cursos", .referencias = "codigo"},
};

constexpr IndexDecl indicesTrePessoasHistoricoCursos[] = {
    {.campos = "idPessoa", .nome = "idPessoatre_pessoas_histor"},
};

constexpr ColunaDecl colunasTreinamentoCustos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idTreinamento", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID treinamento"},
    {.nome = "tipoCusto", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Tipo do custo"},
    {.nome = "descricaoCusto",
     .tipo = tcVarchar,
     .tamanho = 150,
     .nulo = tcNotNull,
     .descricao = "Descrição do custo"},
    {.nome = "valorCusto",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .nulo = tcNotNull,
     .descricao = "Valor"},
    {.nome = "idPessoa", .tipo = tcInt, .descricao = "ID pessoa"},
    {.nome = "codRecurso", .tipo = tcChar, .tamanho = 3, .descricao = "Cód recurso"},
    {.nome = "idTreinamentoAula", .tipo = tcInt, .descricao = "ID treinamento aula"},
    {.nome = "idDespesaExtra", .tipo = tcInt, .descricao = "ID despesa"},
};

constexpr FkDecl fksTreinamentoCustos[] = {
    {.campos = "idTreinamento", .tabela = "treinamentos", .referencias = "ID"},
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "codRecurso", .tabela = "tre_tabela_recursos", .referencias = "codigo"},
    {.campos = "idDespesaExtra", .tabela = "treinamento_despesasExtras", .referencias = "ID"},
    {.campos = "idTreinamentoAula", .tabela = "treinamento_aulas", .referencias = "ID"},
};

constexpr IndexDecl indicesTreinamentoCustos[] = {
    {.campos = "idPessoa", .nome = "idPessoatreinamento_custos"},
};

constexpr ColunaDecl colunasTreLntFiltros[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codLnt", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód LNT"},
    {.nome = "tipoFiltro", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Tipo de filtro"},
    {.nome = "filtro", .tipo = tcText, .descricao = "Filtro"},
};

constexpr FkDecl fksTreLntFiltros[] = {
    {.campos = "codLnt", .tabela = "tre_lnt", .referencias = "codigo"},
};

constexpr ColunaDecl colunasTreLntPlanilha[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codLnt", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód LNT"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID pessoa"},
    {.nome = "tipoNecessidade",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Tipo da necessidade"},
    {.nome = "idNecessidade", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID necessidade"},
    {.nome = "idTreinamento", .tipo = tcInt, .descricao = "ID treinamento"},
    {.nome = "dataAlteracao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de alteração"},
};

constexpr FkDecl fksTreLntPlanilha[] = {
    {.campos = "codLnt", .tabela = "tre_lnt", .referencias = "codigo"},
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "idTreinamento", .tabela = "treinamentos", .referencias = "ID"},
};

constexpr IndexDecl indicesTreLntPlanilha[] = {
    {.campos = "idPessoa", .nome = "idPessoatre_lnt_planilha"},
    {.campos = "codLnt,idPessoa,tipoNecessidade,idNecessidade", .unico = true},
};

constexpr ColunaDecl colunasWebReqCursosInteresse[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "idPessoaInteresse", .tipo = tcInt, .nulo = tcNotNull, .descricao = "id do colaborador"},
    {.nome = "idPessoaCadastro",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "id do gestor que cria um curso para um colaborador"},
    {.nome = "codCurso", .tipo = tcChar, .tamanho = 4, .descricao = "Cód do curso"},
    {.nome = "codEntidade", .tipo = tcChar, .tamanho = 3, .descricao = "Código da entidade de treinamento"},
    {.nome = "idtreinamentos", .tipo = tcInt, .descricao = "ID da Tabela de Treinamento"},
    {.nome = "dataHoraCadastro", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de inclusão"},
    {.nome = "melhorDataInicio", .tipo = tcDate, .descricao = "Sugestão para data inicial do treinamento"},
    {.nome = "melhorDataFim",
     .tipo = tcDate,
     .descricao = "Sugestão para data final (limite) do treinamento"},
    {.nome = "nomeCurso",
     .tipo = tcVarchar,
     .tamanho = 200,
     .descricao = "Nome do curso desejado não cadastrado"},
    {.nome = "nomeTreinamento",
     .tipo = tcVarchar,
     .tamanho = 200,
     .descricao = "Nome do treinamento desejado não cadastrado"},
    {.nome = "nomeEntidade",
     .tipo = tcVarchar,
     .tamanho = 200,
     .descricao = "Nome da entidade desejada não cadastrada"},
    {.nome = "motivo", .tipo = tcText, .descricao = "Motivo da solicitação do treinamento"},
    {.nome = "parecer", .tipo = tcText, .descricao = "Parecer da solicitação do treinamento"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "N",
     .check = "chk_web_req_cursosInt_status",
     .put = "putStatusCursoInteresse",
     .descricao = "Status"},
    {.nome = "solicitanteNome",
     .tipo = tcVarchar,
     .tamanho = 200,
     .descricao = "Nome solicitante curso interesse"},
    {.nome = "solicitanteDepartamento",
     .tipo = tcVarchar,
     .tamanho = 200,
     .descricao = "Departamento solicitante curso interesse"},
    {.nome = "solicitanteCargo",
     .tipo = tcVarchar,
     .tamanho = 200,
     .descricao = "Cargo solicitante curso interesse"},
    {.nome = "emailSolicitante",
     .tipo = tcVarchar,
     .tamanho = 100,
     .descricao = "E-mail do solicitante curso interesse"},
};

constexpr FkDecl fksWebReqCursosInteresse[] = {
    {.campos = "idPessoaInteresse", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idPessoaCadastro", .tabela = "pessoas", .referencias = "id"},
    {.campos = "codCurso", .tabela = "tre_tabela_cursos", .referencias = "codigo"},
    {.campos = "idtreinamentos", .tabela = "treinamentos", .referencias = "ID"},
    {.campos = "codEntidade", .tabela = "tre_tabela_entidades", .referencias = "codigo"},
};

constexpr IndexDecl indicesWebReqCursosInteresse[] = {
    {.campos = "idPessoaInteresse", .nome = "idPessoaInteresseweb_req_c"},
    {.campos = "idPessoaCadastro", .nome = "idPessoaCadastroweb_req_cu"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "tre_tabela_recursos",
     .descricao = "TRE - Recursos alocáveis",
     .log = "tre_tabela_recursos",
     .colunas = colunasTreTabelaRecursos,
     .primaryKey = "codigo"},
    {.nome = "tre_tabela_entidades",
     .descricao = "TRE - Entidade de treinamento",
     .log = "tre_tabela_entidades",
     .colunas = colunasTreTabelaEntidades,
     .primaryKey = "codigo"},
    {.nome = "tre_tabela_instrutores",
     .descricao = "TRE - Instrutores",
     .log = "tre_tabela_instrutor",
     .colunas = colunasTreTabelaInstrutores,
     .fks = fksTreTabelaInstrutores,
     .indices = indicesTreTabelaInstrutores},
    {.nome = "tre_tabela_treinamentos",
     .descricao = "Tabela de treinamentos/capacitação/exercícios/outras",
     .log = "tre_tabela_trecap",
     .colunas = colunasTreTabelaTreinamentos,
     .indices = indicesTreTabelaTreinamentos},
    {.nome = "tre_tabela_cursos",
     .descricao = "Tabela dos cursos oferecidos",
     .log = "tre_tabela_cursos",
     .colunas = colunasTreTabelaCursos,
     .primaryKey = "codigo"},
    {.nome = "tre_tabela_cursos_conteudo",
     .descricao = "Tabela de conteúdo das capacitações",
     .log = "tre_tabela_curcont",
     .colunas = colunasTreTabelaCursosConteudo,
     .fks = fksTreTabelaCursosConteudo},
    {.nome = "tre_tabela_cursos_ppra",
     .descricao = "Tabela de ligação da capacitação com o PGR",
     .log = "tre_tabela_curppra",
     .colunas = colunasTreTabelaCursosPpra,
     .fks = fksTreTabelaCursosPpra},
    {.nome = "tre_tabela_cursos_anexos",
     .descricao = "Tabela de arquivos anexos dos Cursos Oferecidos",
     .colunas = colunasTreTabelaCursosAnexos,
     .fks = fksTreTabelaCursosAnexos},
    {.nome = "tre_curso_aulas",
     .descricao = "Tabela de aulas dos cursos oferecidos",
     .log = "tre_curso_aulas",
     .colunas = colunasTreCursoAulas,
     .fks = fksTreCursoAulas},
    {.nome = "tre_curso_competencias",
     .descricao = "Tabela das competencias dos cursos oferecidos",
     .log = "tre_curso_competenci",
     .colunas = colunasTreCursoCompetencias,
     .fks = fksTreCursoCompetencias},
    {.nome = "tre_curso_habilidades",
     .descricao = "Tabela de habilidades dos cursos oferecidos",
     .log = "tre_curso_habilidade",
     .colunas = colunasTreCursoHabilidades,
     .fks = fksTreCursoHabilidades},
    {.nome = "tre_curso_idiomas",
     .descricao = "Tabela de idiomas dos cursos oferecidos",
     .log = "tre_curso_idiomas",
     .colunas = colunasTreCursoIdiomas,
     .fks = fksTreCursoIdiomas},
    {.nome = "tre_curso_funcoes",
     .descricao = "Tabela das funções dos cursos oferecidos",
     .log = "tre_curso_funcoes",
     .colunas = colunasTreCursoFuncoes,
     .fks = fksTreCursoFuncoes},
    {.nome = "tre_cursos_cargos",
     .descricao = "Tabela de cargos dos cursos oferecidos",
     .log = "tre_cursos_cargos",
     .colunas = colunasTreCursosCargos,
     .fks = fksTreCursosCargos},
    {.nome = "treinamentos",
     .descricao = "TRE - Treinamentos",
     .log = "treinamentos",
     .colunas = colunasTreinamentos,
     .fks = fksTreinamentos},
    {.nome = "treinamentos_anexos",
     .descricao = "Tabela de arquivos anexos dos treinamentos",
     .colunas = colunasTreinamentosAnexos,
     .fks = fksTreinamentosAnexos},
    {.nome = "tre_parametros_gerais",
     .descricao = "TRE - Parâmetros gerais",
     .log = "tre_parametros_gerai",
     .colunas = colunasTreParametrosGerais},
    {.nome = "treinamento_aulas",
     .descricao = "TRE - Treinamentos - Aulas",
     .log = "treinamento_aulas",
     .colunas = colunasTreinamentoAulas,
     .fks = fksTreinamentoAulas},
    {.nome = "treinamento_despesasExtras",
     .descricao = "TRE - Treinamentos - Despesas extras",
     .log = "treinamento_despesas",
     .colunas = colunasTreinamentoDespesasExtras,
     .fks = fksTreinamentoDespesasExtras},
    {.nome = "treinamento_listaEspera",
     .descricao = "TRE - Treinamentos - Lista de espera",
     .log = "treinamento_listaesp",
     .colunas = colunasTreinamentoListaEspera,
     .fks = fksTreinamentoListaEspera,
     .indices = indicesTreinamentoListaEspera},
    {.nome = "tre_lnt",
     .descricao = "TRE - Levantamento Necessidades Treinamentos",
     .log = "tre_lnt",
     .colunas = colunasTreLnt,
     .primaryKey = "codigo"},
    {.nome = "treinamento_participantes",
     .descricao = "TRE - Treinamentos - Participantes",
     .log = "treinamento_particip",
     .colunas = colunasTreinamentoParticipantes,
     .fks = fksTreinamentoParticipantes,
     .indices = indicesTreinamentoParticipantes},
    {.nome = "treinamento_aulas_recursos",
     .descricao = "TRE - Treinamentos - Aulas e Recursos",
     .log = "treinamento_aulas_re",
     .colunas = colunasTreinamentoAulasRecursos,
     .fks = fksTreinamentoAulasRecursos},
    {.nome = "treinamento_aula_frequencias",
     .descricao = "TRE - Treinamentos - Frequências",
     .log = "treinamento_aula_fre",
     .colunas = colunasTreinamentoAulaFrequencias,
     .fks = fksTreinamentoAulaFrequencias},
    {.nome = "tre_pessoas_historico_cursos",
     .descricao = "TRE - Treinamtentos - Históricos",
     .log = "tre_pessoas_historic",
     .colunas = colunasTrePessoasHistoricoCursos,
     .fks = fksTrePessoasHistoricoCursos,
     .indices = indicesTrePessoasHistoricoCursos},
    {.nome = "treinamento_custos",
     .descricao = "TRE - Treinamento - Custos",
     .log = "treinamento_custos",
     .colunas = colunasTreinamentoCustos,
     .fks = fksTreinamentoCustos,
     .indices = indicesTreinamentoCustos},
    {.nome = "tre_lnt_filtros",
     .descricao = "TRE - Filtros Levantamento Necessidades Treinamentos",
     .log = "tre_lnt_filtros",
     .colunas = colunasTreLntFiltros,
     .fks = fksTreLntFiltros},
    {.nome = "tre_lnt_planilha",
     .descricao = "TRE - Planilha Levantamento Necessidades Treinamentos",
     .log = "tre_lnt_planilha",
     .colunas = colunasTreLntPlanilha,
     .fks = fksTreLntPlanilha,
     .indices = indicesTreLntPlanilha},
    {.nome = "web_req_cursosInteresse",
     .descricao = "Cursos de interesse ",
     .log = "web_req_CursosInt",
     .colunas = colunasWebReqCursosInteresse,
     .fks = fksWebReqCursosInteresse,
     .indices = indicesWebReqCursosInteresse},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasTreinamento{kTabelas};

namespace {

constexpr ColunaDecl colunasPessoasCompetencias0[] = {
    {.nome = "idTreinamento", .tipo = tcInt, .descricao = "ID do treinamento"},
};

constexpr FkDecl fksPessoasCompetencias0[] = {
    {.campos = "idTreinamento", .tabela = "treinamentos", .referencias = "ID"},
};

constexpr ColunaDecl colunasPessoasHabilidades1[] = {
    {.nome = "idTreinamento", .tipo = tcInt, .descricao = "ID do treinamento"},
};

constexpr FkDecl fksPessoasHabilidades1[] = {
    {.campos = "idTreinamento", .tabela = "treinamentos", .referencias = "ID"},
};

constexpr AdicaoDecl kAdicoes[] = {
    {.tabela = "pessoas_competencias",
     .apos = "tre_lnt_planilha",
     .colunas = colunasPessoasCompetencias0,
     .fks = fksPessoasCompetencias0},
    {.tabela = "pessoas_habilidades",
     .apos = "tre_lnt_planilha",
     .colunas = colunasPessoasHabilidades1,
     .fks = fksPessoasHabilidades1},
};

}  // namespace

const std::span<const AdicaoDecl> kTabelasTreinamentoAdicoes{kAdicoes};

}  // namespace kelpo::core::schema
